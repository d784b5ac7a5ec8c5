#include "save/game_data/game_data_service.h"

#include <algorithm>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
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

}  // namespace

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
  }
  utcMarkOnLoading_ = data_.lastRecordedUtcTime;
  co_return;
}

void GameDataService::Update() {
  if (files_ && IsSerializationAllowed(true)) Serialize(true);
}

void GameDataService::OnApplicationPause(bool paused) {
  if (paused) Serialize(false);
}

void GameDataService::OnApplicationQuit() {
  Serialize(false);
}

bool GameDataService::IsSerializationAllowed(bool isAutoSave) const {
  if (!files_ || savingBlocked_ || !locks_.empty()) return false;
  if (!isAutoSave) return true;
  const ITutorialHook& tutorial = Hook<ITutorialHook>::Get();
  if (tutorial.Exists() && tutorial.IsTutorialRunning()) return false;
  return !lastSaveRealtime_ ||
         platform::Time::realtimeSinceStartup - *lastSaveRealtime_ >= AUTOSAVE_INTERVAL_SECONDS;
}

bool GameDataService::Serialize(bool isAutoSave) {
  if (!IsSerializationAllowed(isAutoSave)) return false;
  for (auto& [name, packer] : packers_) packer(data_);
  data_.lastRecordedUtcTime = NowUnixSeconds();
  const std::string failure = files_->Write(data_.ToJson());
  lastSaveRealtime_ = platform::Time::realtimeSinceStartup;
  if (!failure.empty()) {
    Log::Error("GameDataService: the save could not be written: " + failure);
    Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
    return false;
  }
  if (IsTimeReliable() &&
      (!lastCloudSaveRealtime_ ||
       platform::Time::realtimeSinceStartup - *lastCloudSaveRealtime_ > CLOUD_SAVE_INTERVAL_SECONDS)) {
    SaveToCloud();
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
  if (!IsTimeReliable()) return;
  lastCloudSaveRealtime_ = platform::Time::realtimeSinceStartup;
  if (CloudSink()) CloudSink()->WriteCloudSave(data_).Forget();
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
  return data_.ToJson();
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
