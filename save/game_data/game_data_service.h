#pragma once
// Owns the save document and decides when it is written. A save runs unless an owner holds a lock, a
// tutorial runs (autosaves only: a purchase's explicit save must not be dropped), or, for an autosave, the
// last save is less than AUTOSAVE_INTERVAL_SECONDS old. It packs the boards and energy through the
// registered packers, writes the slot's files, and copies the document to the cloud when time is reliable
// and the last copy is older than CLOUD_SAVE_INTERVAL_SECONDS.
//
// A save that failed to load is never written over: a too-new save, or a main and backup that both fail,
// block saving for the whole run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/services/abstract_service.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/i_cloud_save_sink.h"

namespace hollin {

// Who holds a save lock: an object, by identity, or a text such as a flow's name.
class SerializationLockOwner {
 public:
  SerializationLockOwner(const void* object) : key_(object) {}                // NOLINT: implicit by design
  SerializationLockOwner(std::string_view name) : key_(std::string(name)) {}  // NOLINT
  SerializationLockOwner(const char* name) : key_(std::string(name)) {}       // NOLINT
  SerializationLockOwner(const std::string& name) : key_(name) {}             // NOLINT
  auto operator<=>(const SerializationLockOwner&) const = default;

 private:
  std::variant<const void*, std::string> key_;
};

class GameDataService : public AbstractService<GameDataService> {
 public:
  static constexpr double AUTOSAVE_INTERVAL_SECONDS = 10;
  static constexpr double CLOUD_SAVE_INTERVAL_SECONDS = 300;

  using Packer = std::function<void(GameData&)>;

  // The folder the files live in; by default the persistent-data folder.
  static void SetStorageFolder(std::optional<std::filesystem::path> folder);
  static void SetCloudSaveSink(std::shared_ptr<ICloudSaveSink> sink);

  platform::async::Task<> Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  GameData& Data() { return data_; }
  GameData& data() { return data_; }

  // True when the files were written.
  bool Serialize(bool isAutoSave);
  bool IsSerializationAllowed(bool isAutoSave = true) const;
  void LockSerialisation(const SerializationLockOwner& owner);
  void UnlockSerialisation(const SerializationLockOwner& owner);
  void SaveToCloud();

  // The last recorded time of the document as loaded; 0 for a new player.
  int64_t GameDataUtcMarkOnLoading() const { return utcMarkOnLoading_; }
  ReadGameDataStatus LoadStatus() const { return loadStatus_; }
  GameStateSource LoadSource() const { return loadSource_; }
  bool IsSavingBlocked() const { return savingBlocked_; }
  int ActiveSlot() const { return slot_; }

  // Run before each save to copy live state (boards, energy) into the document.
  void RegisterBeforeSerialize(std::string name, Packer packer);
  void UnregisterBeforeSerialize(std::string_view name);

  // Development: the save timers as if a save ran just now, after a time shift.
  void ResetLastSavedTimers();
  // Development: the document as text.
  std::string DebugGetDataJson() const;

 private:
  int64_t NowUnixSeconds() const;
  bool IsTimeReliable() const;

  GameData data_;
  std::unique_ptr<GameStateFiles> files_;
  std::set<SerializationLockOwner> locks_;
  std::vector<std::pair<std::string, Packer>> packers_;
  int slot_ = 0;
  int64_t utcMarkOnLoading_ = 0;
  ReadGameDataStatus loadStatus_ = ReadGameDataStatus::Success;
  GameStateSource loadSource_ = GameStateSource::None;
  bool savingBlocked_ = false;
  std::optional<double> lastSaveRealtime_;
  std::optional<double> lastCloudSaveRealtime_;
};

}  // namespace hollin
