#pragma once
// The cloud backend service: who is signed in, the cloud copy of the save, snapshots and the admin-command
// read. It talks to platform::cloud only; the game reaches the backend through it.
//
// Admin commands are read for the signed-in user only and handed to the inbox as data
// (admin_commands_inbox_hook.h): a replacement save among them is never applied here. User ids and save
// contents never reach the log.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frame/services/abstract_service.h"
#include "platform/async/task.h"
#include "platform/cloud/provider.h"
#include "save/game_data/i_cloud_save_sink.h"

namespace platform::cloud {
class LocalBackend;
}

namespace hollin {

struct GameLoadedSignal;

// Fired when a cloud read that was not fetch-only finished with a document: the save-conflict check
// decides what to do with it. `json` is the cloud save as stored; `userId` is whose document it is.
struct CloudGameStateReadSignal {
  std::string userId;
  std::string json;
};

class FirebaseService : public AbstractService<FirebaseService>, public ICloudSaveSink {
 public:
  static constexpr const char* USERS_COLLECTION = "users";
  static constexpr const char* SNAPSHOTS_COLLECTION = "users_snapshots";
  static constexpr const char* ADMIN_COMMANDS_COLLECTION = "adminCommands";
  static constexpr int CLOUD_WRITE_TIMEOUT_MS = 10000;

  // The backend the app configured (platform::cloud::Backend::Find()); without one the service stays
  // signed out and offline (logged as a warning).
  FirebaseService();
  // A given backend (tests, two instances in one process). The backend must outlive the service; Start
  // makes the instance the game's cloud sink and source, so start only the registered one.
  explicit FirebaseService(platform::cloud::LocalBackend& backend);
  ~FirebaseService() override;

  platform::async::Task<> Start() override;
  void OnApplicationPause(bool paused) override;
  void Dispose() override;

  // Signed in with an account (not anonymous) and a non-empty id.
  bool IsLoggedIn() const;
  bool IsLoggedInAnonymously() const;
  std::optional<std::string> GetUserId() const;
  // The backend the service talks to; null without one. Readers of other collections use it, so that the
  // game has one backend.
  platform::cloud::LocalBackend* Backend() const { return backend_; }
  // The id this device last saw signed in, kept across runs.
  std::optional<std::string> GetDeviceSavedUserId() const;

  // Completes when the sign-in dialog (or the sign-out confirmation) is closed. The dialogs are the UI's
  // (cloud_sign_in_dialog_hook.h); without it they close at once.
  platform::async::Task<> ShowSignInDialog();
  platform::async::Task<> ShowSignOutConfigDialog();

  // The boot's sign-in step: an anonymous user when nobody is signed in. True once somebody is.
  platform::async::Task<bool> EnsureSignedIn();
  // Signs in with a provider's account (the sign-in dialog's buttons; Facebook through the social
  // sign-in service). An anonymous player's user is linked to the account and keeps its id and cloud save;
  // an account that exists already is signed in instead. False when the player cancelled or it failed.
  platform::async::Task<bool> SignInWithProvider(platform::cloud::Provider provider);
  // Signs out on this device; the next boot signs in anonymously again.
  void SignOut();

  // True while signing in or while a cloud read runs.
  bool IsFetching() const;
  // Reads the user's cloud save in the background (none: the signed-in user). Fetch-only keeps the JSON
  // for CollectLatestFirebaseFetchState; otherwise CloudGameStateReadSignal is fired. Does nothing
  // without a network, without a user id, or while a read runs; another user's id is read only in
  // development builds (and the backend refuses it unless signed in as that user).
  void TriggerReadGameState(std::optional<std::string> userId, bool fetchStateOnly);
  // The JSON kept by the last fetch-only read, then forgets it.
  std::optional<std::string> CollectLatestFirebaseFetchState();
  // False when the last read of the game state could not run or failed: the cloud copy is unknown.
  bool LastGameStateReadSucceeded() const { return lastReadSucceeded_; }
  // The signed-in user's cloud save as this device last read or wrote it (the backend's cache), or none.
  platform::async::Task<std::optional<std::string>> ReadCachedGameState();

  // While the cloud copy is held, WriteCloudSave writes nothing and ends false: the copy waits for the
  // save-conflict check and, when there is a conflict, for the player's choice. The boot's read and every
  // sign-in hold it, and a conflict left open by an earlier run holds it from Start.
  void HoldCloudCopy();
  // The check settled: writes go through again, and the local save is the signed-in user's from now on.
  // True when a write was held back meanwhile.
  bool ReleaseCloudCopy();
  bool IsCloudCopyHeld() const { return cloudCopyHeld_; }
  // The user this device's save was last played with: the id the device had saved before this run's
  // sign-ins, until the check settles. None on a first start (or a reinstall).
  std::optional<std::string> LocalSaveUserId() const { return localSaveUserId_; }
  // The signed-in user's document id of the active save slot; none when nobody is signed in.
  std::optional<std::string> CloudSaveDocumentId() const;

  // Development builds: the save JSON of the snapshot `userId + "_" + snapshotTime`, or none.
  platform::async::Task<std::optional<std::string>> GetSnapshotData(std::string userId,
                                                                    std::string snapshotTime);

  // Sets "custom_first_open_a"/"_b" to the value and "buildType" on the default backend's analytics.
  void SetInstallationTimeUserProperty(int64_t unixMs);

  // ICloudSaveSink: the document of the signed-in user and the active save slot, ≤ 10 s.
  platform::async::Task<bool> WriteCloudSave(GameData data) override;

 private:
  static constexpr const char* DEVICE_SAVED_USER_ID_PREF = "FIREBASE_DEVICE_SAVED_USER_ID";
  static constexpr int ADMIN_COMMANDS_INBOX_POLL_MS = 1000;

  void RememberSignedInUser();
  // Runs one sign-in (true: somebody is signed in; false: the player cancelled) with IsFetching on.
  platform::async::Task<bool> RunSignIn(platform::async::Task<bool> attempt, std::string what);
  void OnGameLoaded(const GameLoadedSignal& signal);
  platform::async::Task<> ReadGameState(std::string documentId, std::string userId, bool fetchStateOnly);
  // The admin-command read: at start with a user, after every sign-in, and on resume.
  void TriggerReadAdminCommands(bool afterResume);
  platform::async::Task<> ReadAdminCommands(std::string userId, bool afterResume);

  platform::cloud::LocalBackend* backend_ = nullptr;
  std::shared_ptr<ICloudSaveSink> sinkHandle_;
  int signingIn_ = 0;
  bool readingGameState_ = false;
  bool readingAdminCommands_ = false;
  bool gameLoaded_ = false;
  bool lastReadSucceeded_ = false;
  bool cloudCopyHeld_ = false;
  bool heldWrite_ = false;
  bool openConflictLogged_ = false;
  std::optional<std::string> fetchedGameState_;
  std::optional<std::string> localSaveUserId_;
};

}  // namespace hollin
