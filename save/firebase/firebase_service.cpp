/*
 * Connects the cloud backend's signed-in user with the save. Sign-ins run through RunSignIn, which
 * records the user and starts the admin-command read; a sign-in with an account then also holds
 * the cloud copy and schedules the conflict check. Save reads run in the background and leave
 * their result in fetchedGameState_ or in a signal, while WriteCloudSave refuses to write until
 * ReleaseCloudCopy ends the hold. Start registers the service as the save's sink, and Dispose
 * undoes that. Coroutines that touch members after a wait take LifetimeToken first and stop once
 * it is cancelled.
 */
#include "save/firebase/firebase_service.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/async/awaiters.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "save/admin_commands/admin_commands_inbox_hook.h"
#include "save/cloud_sources/cloud_sources.h"
#include "save/conflict/cloud_save_conflict.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/firebase/cloud_save_document.h"
#include "save/firebase/cloud_sign_in_dialog_hook.h"
#include "save/firebase/social_sign_in_service.h"
#include "save/game_data/game_data_service.h"
#include "save/game_data/path_constants.h"

namespace hollin {

namespace async = platform::async;
namespace cloud = platform::cloud;

namespace {

// Ids and save contents never reach a log line: only what the backend says went wrong.
std::string Describe(const std::exception_ptr& failure) {
  // An exception_ptr can be looked into only by rethrowing it. It must not be null, so callers
  // test it first.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

const cloud::User* CurrentUser(const cloud::LocalBackend* backend) {
  if (backend == nullptr) return nullptr;
  const cloud::User* user = const_cast<cloud::LocalBackend*>(backend)->auth().CurrentUser();
  // A user with an empty id counts as nobody, so callers need to test for null only. A missing
  // backend gives null too, which makes a non-null result proof that backend_ can be dereferenced.
  return user != nullptr && !user->uid().empty() ? user : nullptr;
}

int ActiveSaveSlot() {
  if (const GameDataService* save = GameDataService::TryGet()) return save->ActiveSlot();
  // Before the save service runs, the slot comes from the stored preference, with a negative value
  // raised to 0.
  return std::max(0, platform::PlayerPrefs::GetInt(PathConstants::ACTIVE_SAVE_SLOT_PREF, 0));
}

// Gives the anonymous sign-in the Task<bool> shape RunSignIn takes. There is no cancelling here:
// it either yields true or throws.
async::Task<bool> AnonymousSignIn(cloud::LocalBackend& backend) {
  co_await backend.auth().SignInAnonymouslyAsync();
  co_return true;
}

// False when the player cancelled the provider's flow.
async::Task<bool> SignInWithAccount(cloud::LocalBackend& backend, cloud::Provider provider) {
  std::optional<cloud::Credential> credential;
  if (provider == cloud::Provider::Facebook) {
    SocialSignInService* social = SocialSignInService::TryGet();
    if (social == nullptr) throw std::runtime_error("the social sign-in service is not running");
    credential = co_await social->Login();
  } else {
    credential = co_await cloud::ProviderSignIn::SignIn(backend, provider);
  }
  if (!credential) co_return false;
  const cloud::User* current = CurrentUser(&backend);
  // Linking is tried for an anonymous user only. With nobody signed in, or with an account already
  // signed in, the flag starts true and the credential is used for a plain sign-in.
  bool accountExists = current == nullptr || !current->isAnonymous();
  if (!accountExists) {
    try {
      co_await backend.auth().LinkWithCredentialAsync(*credential);
    } catch (const cloud::CloudException& error) {
      // The credential already belongs to an account, so the code falls back to signing in to it.
      // The handler just sets the flag because co_await is not allowed inside a catch block. Other
      // errors travel on to RunSignIn, which logs them.
      if (error.code() != cloud::ErrorCode::AlreadyExists) throw;
      accountExists = true;
    }
  }
  // The account's own cloud save stays; the save-conflict check offers it against the local one.
  if (accountExists) co_await backend.auth().SignInWithCredentialAsync(*credential);
  co_return true;
}

}  // namespace

FirebaseService::FirebaseService() {
  try {
    backend_ = cloud::Backend::Find();
  } catch (const std::exception& error) {
    Log::Error(std::string("FirebaseService: the cloud backend cannot be opened: ") + error.what());
    return;
  }
  if (backend_ == nullptr) Log::Warning("FirebaseService: no cloud backend is configured; playing offline");
}

FirebaseService::FirebaseService(cloud::LocalBackend& backend) : backend_(&backend) {}

// Dispose undoes the registrations: a destructor may run at exit, after the registries it would touch.
FirebaseService::~FirebaseService() = default;

async::Task<> FirebaseService::Start() {
  if (backend_ != nullptr) {
    CloudSources::Register(*backend_);
    // The registry owns this service; the save only borrows it until Dispose.
    sinkHandle_ = std::shared_ptr<ICloudSaveSink>(std::shared_ptr<void>(), this);
    GameDataService::SetCloudSaveSink(sinkHandle_);
  }
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Subscribe(this, &FirebaseService::OnGameLoaded, InvokeTime::Immediate);
  }
  // Has to come before RememberSignedInUser, which may overwrite this preference with the current
  // user; the id of the earlier run would then be lost to the conflict check.
  localSaveUserId_ = GetDeviceSavedUserId();
  if (CloudSaveConflict::FindOpen()) HoldCloudCopy();
  RememberSignedInUser();
  TriggerReadAdminCommands(false);
  co_return;
}

void FirebaseService::OnApplicationPause(bool paused) {
  if (!paused) TriggerReadAdminCommands(true);
}

void FirebaseService::Dispose() {
  if (sinkHandle_) {
    GameDataService::SetCloudSaveSink(nullptr);
    CloudSources::Unregister();
    sinkHandle_.reset();
  }
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Unsubscribe(this, &FirebaseService::OnGameLoaded, InvokeTime::Immediate);
  }
  IService::Dispose();
}

void FirebaseService::OnGameLoaded(const GameLoadedSignal& /*signal*/) {
  gameLoaded_ = true;
}

bool FirebaseService::IsLoggedIn() const {
  const cloud::User* user = CurrentUser(backend_);
  return user != nullptr && !user->isAnonymous();
}

bool FirebaseService::IsLoggedInAnonymously() const {
  const cloud::User* user = CurrentUser(backend_);
  return user != nullptr && user->isAnonymous();
}

std::optional<std::string> FirebaseService::GetUserId() const {
  const cloud::User* user = CurrentUser(backend_);
  if (user == nullptr) return std::nullopt;
  return user->uid();
}

std::optional<std::string> FirebaseService::GetDeviceSavedUserId() const {
  std::string id = platform::PlayerPrefs::GetString(DEVICE_SAVED_USER_ID_PREF);
  if (id.empty()) return std::nullopt;
  return id;
}

void FirebaseService::RememberSignedInUser() {
  const cloud::User* user = CurrentUser(backend_);
  // On a first start the stored id is an empty optional, which equals no string, so the user is
  // saved. An unchanged id skips the write to the preferences.
  if (user == nullptr || GetDeviceSavedUserId() == user->uid()) return;
  platform::PlayerPrefs::SetString(DEVICE_SAVED_USER_ID_PREF, user->uid());
  platform::PlayerPrefs::Save();
}

async::Task<> FirebaseService::ShowSignInDialog() {
  co_await Hook<ICloudSignInDialogHook>::Get().ShowSignInDialog();
}

async::Task<> FirebaseService::ShowSignOutConfigDialog() {
  co_await Hook<ICloudSignInDialogHook>::Get().ShowSignOutConfigDialog();
}

async::Task<bool> FirebaseService::EnsureSignedIn() {
  // Off for the run (a sign-in file it cannot read, a damaged database; the backend logged why): a new
  // user now would take the place of the account those files hold.
  if (backend_ == nullptr || backend_->OffForThisRun() != nullptr) co_return false;
  // Any signed-in user will do, anonymous or with an account, so calling this again does not
  // replace the user.
  if (CurrentUser(backend_) != nullptr) co_return true;
  co_return co_await RunSignIn(AnonymousSignIn(*backend_), "the anonymous sign-in");
}

async::Task<bool> FirebaseService::SignInWithProvider(cloud::Provider provider) {
  if (provider == cloud::Provider::Anonymous) co_return co_await EnsureSignedIn();
  if (backend_ == nullptr) {
    Log::Error("FirebaseService: no cloud backend to sign in with");
    co_return false;
  }
  const auto token = LifetimeToken();
  const bool signedIn = co_await RunSignIn(SignInWithAccount(*backend_, provider), "the sign-in");
  // The wait may have outlasted the service, so the members used below may be touched only while
  // the token is live.
  if (!signedIn || token.IsCancellationRequested()) co_return signedIn;
  // The account may have a cloud copy of its own: it is compared with this device's save before the
  // save may write over it.
  HoldCloudCopy();
  HandleGameStateConflictCommand::Schedule();
  co_return true;
}

async::Task<bool> FirebaseService::RunSignIn(async::Task<bool> attempt, std::string what) {
  // The token outlives the service: it tells whether `this` is still there after the wait.
  const auto token = LifetimeToken();
  // A counter rather than a flag: when two sign-ins overlap, the first to end lowers it from 2 to
  // 1 and IsFetching stays true until the second ends.
  ++signingIn_;
  bool signedIn = false;
  std::exception_ptr failure;
  try {
    signedIn = co_await attempt;
  } catch (...) {
    // Kept for later, so that the token is checked before a failure touches any member. On
    // cancellation even the counter is left alone, since it may be gone with the service.
    failure = std::current_exception();
  }
  if (token.IsCancellationRequested()) co_return false;
  --signingIn_;
  if (failure) {
    Log::Error("FirebaseService: " + what + " failed: " + Describe(failure));
    co_return false;
  }
  if (!signedIn) co_return false;
  RememberSignedInUser();
  TriggerReadAdminCommands(false);
  co_return true;
}

// The stored device user id and localSaveUserId_ stay as they are, so the device still knows whose
// save it holds.
void FirebaseService::SignOut() {
  if (backend_ != nullptr) backend_->auth().SignOut();
}

bool FirebaseService::IsFetching() const {
  return signingIn_ > 0 || readingGameState_;
}

void FirebaseService::TriggerReadGameState(std::optional<std::string> userId, bool fetchStateOnly) {
  if (readingGameState_) return;
  // Cleared before the checks below, so that a read that cannot start also reports the cloud copy
  // as unknown. A call during a running read returns earlier and leaves the result to that read.
  lastReadSucceeded_ = false;
  if (backend_ == nullptr || backend_->IsOffline()) return;
  const cloud::User* current = CurrentUser(backend_);
  std::string uid = userId.value_or(current != nullptr ? current->uid() : std::string());
  if (uid.empty()) return;
  // Passing the signed-in user's own id works in any build; the restriction concerns a different
  // id, or an id given while nobody is signed in.
  if (userId && (current == nullptr || *userId != current->uid()) &&
      !platform::Application::isDevelopmentBuild()) {
    Log::Error("FirebaseService: another user's cloud save is read only in development builds");
    return;
  }
  // Set before the coroutine starts, so that a second call finds the read already running.
  readingGameState_ = true;
  // Built before the call below, which moves uid away. The coroutine takes its strings by value
  // because it can outlive this function.
  std::string documentId = CloudSaveDocument::DocumentId(uid, ActiveSaveSlot());
  ReadGameState(std::move(documentId), std::move(uid), fetchStateOnly).Forget();
}

async::Task<> FirebaseService::ReadGameState(std::string documentId, std::string userId,
                                             bool fetchStateOnly) {
  const auto token = LifetimeToken();
  cloud::DocumentSnapshot snapshot;
  std::exception_ptr failure;
  try {
    snapshot = co_await backend_->database().Collection(USERS_COLLECTION).Document(documentId).GetAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (token.IsCancellationRequested()) co_return;
  // Cleared before the signal is fired, so that a subscriber may start another read from its
  // handler.
  readingGameState_ = false;
  std::optional<std::string> json;
  // A document that does not exist still counts as a successful read: the cloud is then known to
  // hold no save, which differs from not knowing.
  lastReadSucceeded_ = !failure;
  if (failure) {
    Log::Error("FirebaseService: reading the cloud save failed: " + Describe(failure));
  } else if (snapshot.exists()) {
    json = CloudSaveDocument::SaveJson(snapshot.data());
    if (!json) {
      // A copy that is there but cannot be read is not known to be safe to write over.
      lastReadSucceeded_ = false;
      Log::Error("FirebaseService: the cloud save document holds no readable save");
    }
  }
  if (fetchStateOnly) {
    // A failed or empty read stores none here, so JSON kept from an earlier fetch does not pass
    // for the new result.
    fetchedGameState_ = std::move(json);
  } else if (json) {
    // Without a readable document no signal is fired. A caller sees the end of the read from
    // IsFetching and its outcome from LastGameStateReadSucceeded.
    if (SignalBusService* bus = SignalBusService::TryGet()) {
      bus->SignalBus().Fire(CloudGameStateReadSignal{std::move(userId), std::move(*json)});
    }
  }
}

std::optional<std::string> FirebaseService::CollectLatestFirebaseFetchState() {
  // A plain move would leave the optional engaged with a moved-from string; the exchange empties
  // it, so a second call returns none.
  return std::exchange(fetchedGameState_, std::nullopt);
}

std::optional<std::string> FirebaseService::CloudSaveDocumentId() const {
  const cloud::User* user = CurrentUser(backend_);
  if (user == nullptr) return std::nullopt;
  return CloudSaveDocument::DocumentId(user->uid(), ActiveSaveSlot());
}

async::Task<std::optional<std::string>> FirebaseService::ReadCachedGameState() {
  const std::optional<std::string> documentId = CloudSaveDocumentId();
  if (!documentId) co_return std::nullopt;
  const auto token = LifetimeToken();
  // A document id exists only with a signed-in user, and so only with a backend; the pointer is
  // not null here.
  cloud::LocalBackend& backend = *backend_;
  try {
    const cloud::DocumentSnapshot snapshot = co_await backend.database()
                                                 .Collection(USERS_COLLECTION)
                                                 .Document(*documentId)
                                                 .GetAsync(cloud::Source::Cache);
    if (token.IsCancellationRequested() || !snapshot.exists()) co_return std::nullopt;
    std::optional<std::string> json = CloudSaveDocument::SaveJson(snapshot.data());
    if (!json) Log::Error("FirebaseService: the cached cloud save document holds no readable save");
    co_return json;
  } catch (const async::OperationCanceledException&) {
    // Cancellation is an ordinary end of the wait and is not logged as an error.
    co_return std::nullopt;
  } catch (const std::exception& error) {
    Log::Error(std::string("FirebaseService: the cloud save is not in this device's cache: ") + error.what());
  }
  co_return std::nullopt;
}

void FirebaseService::HoldCloudCopy() {
  cloudCopyHeld_ = true;
  // Every hold starts a new record: only writes refused from here on make ReleaseCloudCopy return
  // true.
  heldWrite_ = false;
  openConflictLogged_ = false;
}

bool FirebaseService::ReleaseCloudCopy() {
  // Read before the flags are cleared. Only the fact of a refused write is kept, not its data, so
  // a true result tells the caller that a new write is needed.
  const bool wasHeld = cloudCopyHeld_ && heldWrite_;
  cloudCopyHeld_ = false;
  heldWrite_ = false;
  openConflictLogged_ = false;
  localSaveUserId_ = GetUserId();
  return wasHeld;
}

async::Task<std::optional<std::string>> FirebaseService::GetSnapshotData(std::string userId,
                                                                         std::string snapshotTime) {
  if (!platform::Application::isDevelopmentBuild()) {
    Log::Error("FirebaseService: snapshots are read only in development builds");
    co_return std::nullopt;
  }
  if (CurrentUser(backend_) == nullptr) co_return std::nullopt;
  cloud::LocalBackend& backend = *backend_;
  try {
    const cloud::DocumentSnapshot snapshot = co_await backend.database()
                                                 .Collection(SNAPSHOTS_COLLECTION)
                                                 .Document(userId + "_" + snapshotTime)
                                                 .GetAsync();
    if (snapshot.exists()) co_return CloudSaveDocument::SaveJson(snapshot.data());
  } catch (const async::OperationCanceledException&) {
    co_return std::nullopt;
  } catch (const std::exception& error) {
    Log::Error(std::string("Error fetching user data snapshot: ") + error.what());
  }
  co_return std::nullopt;
}

void FirebaseService::SetInstallationTimeUserProperty(int64_t unixMs) {
  const std::string text = std::to_string(unixMs);
  cloud::Analytics::SetUserProperty("custom_first_open_a", text);
  cloud::Analytics::SetUserProperty("custom_first_open_b", text);
  cloud::Analytics::SetUserProperty("buildType",
                                    platform::Application::isDevelopmentBuild() ? "debug" : "release");
}

async::Task<bool> FirebaseService::WriteCloudSave(GameData data) {
  const cloud::User* user = CurrentUser(backend_);
  if (user == nullptr) co_return false;
  if (cloudCopyHeld_) {
    // Remembered, so that the copy is made once the check has settled. A check that is still running
    // is routine; only a conflict waiting for the player keeps the copy back for long.
    heldWrite_ = true;
    // Once the warning is out, the flag spares further searches for an open conflict; a new hold
    // or a release allows the warning again.
    if (!openConflictLogged_ && CloudSaveConflict::FindOpen()) {
      openConflictLogged_ = true;
      Log::Warning("FirebaseService: the cloud save waits until the save conflict is settled");
    }
    co_return false;
  }
  cloud::LocalBackend& backend = *backend_;
  const std::string documentId = CloudSaveDocument::DocumentId(user->uid(), ActiveSaveSlot());
  // The task stays in a variable because the wait may end before the write does, and both outcomes
  // below still need it. From the wait on, no member of the service is used, so no token is
  // needed.
  async::Task<> write = backend.database()
                            .Collection(USERS_COLLECTION)
                            .Document(documentId)
                            .SetAsync(CloudSaveDocument::Make(data.ToJson(), user->provider()));
  const bool inTime = co_await async::WaitAtMost(write, std::chrono::milliseconds(CLOUD_WRITE_TIMEOUT_MS),
                                                 async::DelayType::Realtime);
  if (!inTime) {
    // It may still land; nobody waits for its outcome any more.
    write.Forget([](std::exception_ptr) {});
    Log::Error("FirebaseService: the cloud save did not complete within {0} ms", CLOUD_WRITE_TIMEOUT_MS);
    co_return false;
  }
  try {
    // The write has finished at this point, so this does not wait; it throws the write's error, if
    // there was one.
    write.GetResult();
    co_return true;
  } catch (const std::exception& error) {
    Log::Error(std::string("FirebaseService: the cloud save failed: ") + error.what());
  }
  co_return false;
}

void FirebaseService::TriggerReadAdminCommands(bool afterResume) {
  if (backend_ == nullptr || readingAdminCommands_ || backend_->IsOffline()) return;
  const cloud::User* user = CurrentUser(backend_);
  if (user == nullptr) return;
  // Stays set through the wait for the inbox as well, so at most one read is under way. A resume
  // during that time starts no second one.
  readingAdminCommands_ = true;
  ReadAdminCommands(user->uid(), afterResume).Forget();
}

async::Task<> FirebaseService::ReadAdminCommands(std::string userId, bool afterResume) {
  const auto token = LifetimeToken();
  cloud::DocumentSnapshot snapshot;
  std::exception_ptr failure;
  try {
    snapshot =
        co_await backend_->database().Collection(ADMIN_COMMANDS_COLLECTION).Document(userId).GetAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (token.IsCancellationRequested()) co_return;
  std::optional<FirebaseAdminCommands> commands;
  if (failure) {
    Log::Error("FirebaseService: reading the admin commands failed: " + Describe(failure));
  } else if (snapshot.exists()) {
    try {
      commands = snapshot.ConvertTo<FirebaseAdminCommands>();
    } catch (const std::exception& error) {
      Log::Error(std::string("FirebaseService: the admin commands do not convert: ") + error.what());
    }
  }
  // Commands that arrive before the inbox is installed wait for it, tested once per second: an
  // inbox set 2.5 s after the read gets them at about 3 s. With no commands the loop is skipped.
  // The delay takes the token, so the wait ends with the service.
  while (commands && !Hook<IAdminCommandsInboxHook>::IsSet()) {
    try {
      co_await async::Delay(std::chrono::milliseconds(ADMIN_COMMANDS_INBOX_POLL_MS),
                            async::DelayType::Realtime, platform::Timing::Update, token);
    } catch (const async::OperationCanceledException&) {
      co_return;
    }
  }
  // Only the signed-in user's commands: after a switch of account meanwhile they are dropped.
  const cloud::User* current = CurrentUser(backend_);
  if (commands && current != nullptr && current->uid() == userId) {
    Hook<IAdminCommandsInboxHook>::Get().ProcessAdminCommands(*commands);
    // Runs after the commands are handed over, so that messages they add can be consumed in the
    // same pass. Before the game has loaded, or for a read that a resume did not start, the
    // messages are left alone.
    if (afterResume && gameLoaded_) Hook<IInboxHook>::Get().ConsumeGameplayStateMessages();
  }
  readingAdminCommands_ = false;
}

}  // namespace hollin
