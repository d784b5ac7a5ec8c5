#include "save/game_data/game_data_service.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "frame/boot/boot_scene_controller.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "platform/async/awaiters.h"
#include "platform/cloud/installations.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"

namespace hollin {
namespace {

std::optional<std::filesystem::path>& StorageFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::shared_ptr<ICloudSaveSink>& CloudSink() {
  static std::shared_ptr<ICloudSaveSink> sink;
  return sink;
}

std::function<void()>& ReloadAction() {
  static std::function<void()> reload;
  return reload;
}

void ShowSpinner() {
  if (SpinnerSceneController* spinner = SpinnerSceneController::Get()) spinner->ShowSpinner();
}

void HideSpinner() {
  if (SpinnerSceneController* spinner = SpinnerSceneController::Get()) spinner->HideSpinner();
}

platform::async::Task<bool> WaitAtMost(platform::async::Task<> work, int milliseconds) {
  return platform::async::WaitAtMost(std::move(work), std::chrono::milliseconds(milliseconds),
                                     platform::async::DelayType::UnscaledDeltaTime);
}

// True once the backend confirmed the write within the wait.
platform::async::Task<bool> WriteToCloud(GameData document, int waitMs) {
  if (!CloudSink()) co_return false;
  platform::async::Task<bool> write = CloudSink()->WriteCloudSave(std::move(document));
  co_await WaitAtMost(write, waitMs);
  if (!write.IsCompleted()) co_return false;
  try {
    co_return write.GetResult();
  } catch (const std::exception& error) {
    Log::Error("GameDataService: the cloud copy failed: {0}", error.what());
    co_return false;
  }
}

platform::async::Task<> DeleteInstallationId() {
  try {
    co_await platform::cloud::Installations::DeleteAsync();
  } catch (const std::exception& error) {
    Log::Error("GameDataService: the installation id could not be deleted: {0}", error.what());
  }
}

}  // namespace

GameDataService::GameDataService() : alive_(std::make_shared<bool>(true)) {}

GameDataService::~GameDataService() {
  *alive_ = false;
}

void GameDataService::SetReloadAction(std::function<void()> reload) {
  ReloadAction() = std::move(reload);
}

void GameDataService::SetStorageFolder(std::optional<std::filesystem::path> folder) {
  StorageFolder() = std::move(folder);
}

void GameDataService::SetCloudSaveSink(std::shared_ptr<ICloudSaveSink> sink) {
  CloudSink() = std::move(sink);
}

platform::async::Task<> GameDataService::Start() {
  slot_ = std::max(0, platform::PlayerPrefs::GetInt(PathConstants::ACTIVE_SAVE_SLOT_PREF, 0));
  const std::filesystem::path folder = StorageFolder().value_or(platform::Application::persistentDataPath());
  files_ = std::make_unique<GameStateFiles>(PathConstants::ForSlot(folder, slot_));
  GameStateLoad load = files_->Load();
  loadStatus_ = load.result.status;
  loadSource_ = load.source;
  if (load.isFresh) {
    data_ = GameData::NewDocument(NowUnixSeconds());
  } else if (load.result.status == ReadGameDataStatus::Success) {
    data_ = std::move(load.result.data);
    if (load.source == GameStateSource::Backup) Log::Error("GameDataService: loaded the backup save");
  } else {
    // The player's progress is in those files: play on without saving rather than write over them.
    savingBlocked_ = true;
    data_ = GameData::NewDocument(NowUnixSeconds());
    Log::Error(load.result.status == ReadGameDataStatus::VersionToHigh
                   ? "GameDataService: the save was written by a newer version; saving is off"
                   : "GameDataService: no save could be loaded; saving is off to keep the files");
    loadFailureToShow_ = load.result.status == ReadGameDataStatus::Failure;
  }
  // The popups exist once the game has loaded.
  if (loadFailureToShow_) {
    if (SignalBusService* bus = SignalBusService::TryGet()) {
      bus->SignalBus().Subscribe(this, &GameDataService::OnGameLoaded, InvokeTime::Immediate);
    }
  }
  utcMarkOnLoading_ = data_.lastRecordedUtcTime;
  co_return;
}

void GameDataService::Dispose() {
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Unsubscribe(this, &GameDataService::OnGameLoaded, InvokeTime::Immediate);
  }
  IService::Dispose();
}

void GameDataService::OnGameLoaded(const GameLoadedSignal& /*signal*/) {
  if (!loadFailureToShow_) return;
  loadFailureToShow_ = false;
  Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
}

void GameDataService::Update() {
  // An ask waits while saving is locked, as a forced save would not be written then either.
  if (saveAsked_ && IsSerializationAllowed(false)) {
    Serialize(false);
  } else if (files_ && IsSerializationAllowed(true)) {
    Serialize(true);
  }
}

void GameDataService::OnApplicationPause(bool paused) {
  if (paused) Serialize(false);
}

void GameDataService::OnApplicationQuit() {
  Serialize(false);
}

bool GameDataService::IsSerializationAllowed(bool isAutoSave) const {
  // A run stopped by a fatal error (broken content) must not write what it could not load properly.
  if (!files_ || savingBlocked_ || !locks_.empty() || platform::Application::hasFatalError()) return false;
  if (!isAutoSave) return true;
  const ITutorialHook& tutorial = Hook<ITutorialHook>::Get();
  if (tutorial.Exists() && tutorial.IsTutorialRunning()) return false;
  return !lastSaveRealtime_ ||
         platform::Time::realtimeSinceStartup - *lastSaveRealtime_ >= AUTOSAVE_INTERVAL_SECONDS;
}

bool GameDataService::Serialize(bool isAutoSave) {
  if (!IsSerializationAllowed(isAutoSave)) return false;
  saveAsked_ = false;
  Pack();
  data_.lastRecordedUtcTime = NowUnixSeconds();
  KeepLoadedFileIfRecordsFailed();
  // Written to the files while the text is made. Where the files already hold these bytes, flushed by
  // the last write, nothing is written: that would only rotate the same save into the backup, at two
  // file and one folder flush. A start asks for three such saves in its first second.
  GameStateFiles::StreamedWrite write(*files_, lastWritten_ ? &*lastWritten_ : nullptr);
  data_.WriteJson(saveText_, write.Listener());
  const std::string failure = write.Finish(saveText_);
  lastSaveRealtime_ = platform::Time::realtimeSinceStartup;
  if (failure.empty()) {
    // The older text's string becomes the next save's buffer.
    if (!lastWritten_) lastWritten_.emplace();
    lastWritten_->swap(saveText_);
  } else {
    lastWritten_.reset();
    Log::Error("GameDataService: the save could not be written: " + failure);
    Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
    return false;
  }
  if (IsTimeReliable() &&
      (!lastCloudSaveRealtime_ ||
       platform::Time::realtimeSinceStartup - *lastCloudSaveRealtime_ > CLOUD_SAVE_INTERVAL_SECONDS)) {
    CopyToCloud();
  }
  return true;
}

void GameDataService::LockSerialisation(const SerializationLockOwner& owner) {
  locks_.insert(owner);
}

void GameDataService::UnlockSerialisation(const SerializationLockOwner& owner) {
  locks_.erase(owner);
}

void GameDataService::SaveToCloud() {
  // A save that failed to load may be the better one: no copy of a new document goes over the cloud's.
  if (!files_ || savingBlocked_ || !IsTimeReliable()) return;
  Pack();
  CopyToCloud();
}

void GameDataService::CopyToCloud() {
  lastCloudSaveRealtime_ = platform::Time::realtimeSinceStartup;
  if (CloudSink()) CloudSink()->WriteCloudSave(data_).Forget();
}

void GameDataService::Pack() {
  for (auto& [name, packer] : packers_) packer(data_);
  records_.WriteTo(data_);
}

platform::async::Task<bool> GameDataService::ResolveCurrentConflict(bool remoteSelected, GameData document) {
  if (!remoteSelected) co_return co_await KeepLocalDocument();
  const std::shared_ptr<bool> alive = alive_;
  LockSerialisation(CONFLICT_LOCK_OWNER);
  ShowSpinner();
  // The device id marks the device that wrote a document; the chosen one is this device's from now on.
  document.deviceId.clear();
  platform::async::Task<bool> cloudWrite = WriteToCloud(document, CONFLICT_CLOUD_WAIT_MS);
  std::string failure;
  if (!files_ || savingBlocked_) {
    // The files that failed to load at start are never written over.
    failure = "saving is off for this run";
  } else {
    KeepLoadedFileIfRecordsFailed();
    lastWritten_.reset();
    failure = files_->Write(document.ToJson());
  }
  platform::async::Task<> deletion = WaitAtMost(DeleteInstallationId(), CONFLICT_CLOUD_WAIT_MS);
  const bool cloudWritten = co_await cloudWrite;
  co_await deletion;
  if (!*alive) co_return false;
  HideSpinner();
  if (!failure.empty()) {
    // Reloading now would bring the old local save back and the conflict with it.
    Log::Error("GameDataService: the chosen save could not be written: " + failure);
    Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
    UnlockSerialisation(CONFLICT_LOCK_OWNER);
    co_return false;
  }
  if (!cloudWritten) Log::Error("GameDataService: the cloud did not confirm the chosen save");
  // Reload disposes this service: nothing of it is touched after the call.
  std::function<void()> reload = ReloadAction() ? ReloadAction() : [] { BootSceneController::Reload(); };
  reload();
  co_return true;
}

platform::async::Task<bool> GameDataService::KeepLocalDocument() {
  Pack();
  lastCloudSaveRealtime_ = platform::Time::realtimeSinceStartup;
  const bool written = co_await WriteToCloud(data_, CONFLICT_CLOUD_WAIT_MS);
  if (!written) Log::Error("GameDataService: the cloud did not confirm the kept local save");
  co_return written;
}

void GameDataService::KeepLoadedFileIfRecordsFailed() {
  if (loadedFileKept_ || !data_.HasUnreadableRecords()) return;
  loadedFileKept_ = true;
  const std::string failure = files_->CopyLoadedFileAside();
  if (failure.empty()) {
    Log::Warning("GameDataService: the loaded save is kept as {0}",
                 files_->Paths().MainUnreadable().filename().string());
  } else {
    Log::Error("GameDataService: the loaded save could not be kept aside: " + failure);
  }
}

void GameDataService::RegisterBeforeSerialize(std::string name, Packer packer) {
  UnregisterBeforeSerialize(name);
  packers_.emplace_back(std::move(name), std::move(packer));
}

void GameDataService::UnregisterBeforeSerialize(std::string_view name) {
  std::erase_if(packers_, [&](const auto& entry) { return entry.first == name; });
}

void GameDataService::ResetLastSavedTimers() {
  lastSaveRealtime_ = platform::Time::realtimeSinceStartup;
  lastCloudSaveRealtime_ = platform::Time::realtimeSinceStartup;
  data_.lastRecordedUtcTime = NowUnixSeconds();
}

std::string GameDataService::DebugGetDataJson() const {
  GameData document = data_;
  records_.WriteTo(document);
  return document.ToJson();
}

int64_t GameDataService::NowUnixSeconds() const {
  const ITimeProvider* provider = TimeProviderStatic::TryGet();
  return provider ? provider->GetTime().ToUnixTimeSeconds() : 0;
}

bool GameDataService::IsTimeReliable() const {
  const ITimeProvider* provider = TimeProviderStatic::TryGet();
  return provider && provider->IsTimeReliable();
}

}  // namespace hollin
