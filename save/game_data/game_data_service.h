#pragma once
// Owns the save document and decides when it is written. A save runs unless an owner holds a lock, a
// tutorial runs (autosaves only: a purchase's explicit save must not be dropped), or, for an autosave, the
// last save is less than AUTOSAVE_INTERVAL_SECONDS old. It packs the boards and energy through the
// registered packers, writes the slot's files, and copies the document to the cloud when time is reliable
// and the last copy is older than CLOUD_SAVE_INTERVAL_SECONDS.
//
// A save that failed to load is never written over: a too-new save, or a main and backup that both fail,
// block saving for the whole run; for the latter the storage-error popup shows once the game has loaded.
// When a record of the loaded save did not read (see GameData::SetAsideUnreadable), the loaded file is
// copied aside once, before a save can rotate it away.
//
// Owners reach their sub-records either typed (RegisterRecord, see game_data_records.h) or as JSON
// through Data(); a key is used one way or the other, never both.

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
#include "save/game_data/game_data_queries.h"
#include "save/game_data/game_data_records.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/i_cloud_save_sink.h"

namespace hollin {

struct GameLoadedSignal;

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
  // How long a conflict's resolution waits for the cloud write and the installation id's deletion.
  static constexpr int CONFLICT_CLOUD_WAIT_MS = 10000;
  static constexpr const char* CONFLICT_LOCK_OWNER = "ResolveCurrentConflict";

  using Packer = std::function<void(GameData&)>;

  // The folder the files live in; by default the persistent-data folder.
  static void SetStorageFolder(std::optional<std::filesystem::path> folder);
  static void SetCloudSaveSink(std::shared_ptr<ICloudSaveSink> sink);
  // What restarts the game after a conflict took the other document; by default the boot's Reload.
  static void SetReloadAction(std::function<void()> reload);

  GameDataService();
  ~GameDataService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  GameData& Data() { return data_; }
  GameDataQueries Queries() const { return GameDataQueries(data_); }

  // The owner's typed record of `key` for this run; see game_data_records.h. Call from Start.
  template <class T>
  T& RegisterRecord(std::string_view key) {
    return records_.Bind<T>(data_, key);
  }

  // True when the files were written.
  bool Serialize(bool isAutoSave);
  // A save by the next frame's Update: what asks for one in passing (each mission update does) shares
  // one write per frame; a start's mission refreshes ask several times in one frame. A save made in
  // between (a forced one, pausing, quitting) takes the ask with it.
  void SaveSoon() { saveAsked_ = true; }
  bool IsSerializationAllowed(bool isAutoSave = true) const;
  void LockSerialisation(const SerializationLockOwner& owner);
  void UnlockSerialisation(const SerializationLockOwner& owner);
  void SaveToCloud();

  // Settles a conflict between this device's save and the cloud's. With the other document selected:
  // locks saving, shows the spinner, writes `document` (device id cleared) as the local save and to the
  // cloud, deletes the installation id, waits for the cloud (at most CONFLICT_CLOUD_WAIT_MS), hides the
  // spinner and reloads. The reload waits for the local write: when it fails, the storage-error popup
  // shows, saving is unlocked and the game plays on. With the local document selected, the current
  // document replaces the cloud copy and nothing reloads. Ends true when the choice was stored (local
  // write, or the cloud write for the local choice).
  platform::async::Task<bool> ResolveCurrentConflict(bool remoteSelected, GameData document);

  // The last recorded time of the document as loaded; 0 for a new player.
  int64_t GameDataUtcMarkOnLoading() const { return utcMarkOnLoading_; }
  ReadGameDataStatus LoadStatus() const { return loadStatus_; }
  GameStateSource LoadSource() const { return loadSource_; }
  bool IsSavingBlocked() const { return savingBlocked_; }
  int ActiveSlot() const { return slot_; }
  // The active slot's files; none before Start.
  const GameStatePaths* FilePaths() const { return files_ ? &files_->Paths() : nullptr; }

  // Run before each save to copy live state (boards, energy) into the document.
  void RegisterBeforeSerialize(std::string name, Packer packer);
  void UnregisterBeforeSerialize(std::string_view name);

  // Development: the save timers as if a save ran just now, after a time shift.
  void ResetLastSavedTimers();
  // Development: the document as text, with the typed records as they are now.
  std::string DebugGetDataJson() const;

 private:
  int64_t NowUnixSeconds() const;
  bool IsTimeReliable() const;
  // Copies live state into the document: the packers, then the typed records.
  void Pack();
  void CopyToCloud();
  platform::async::Task<bool> KeepLocalDocument();
  // Before a write that may rotate the loaded file away; once per run.
  void KeepLoadedFileIfRecordsFailed();
  void OnGameLoaded(const GameLoadedSignal& signal);

  GameData data_;
  GameDataRecords records_;
  // Read by the conflict's coroutine after each wait: false once this service is gone.
  std::shared_ptr<bool> alive_;
  std::unique_ptr<GameStateFiles> files_;
  std::set<SerializationLockOwner> locks_;
  std::vector<std::pair<std::string, Packer>> packers_;
  int slot_ = 0;
  int64_t utcMarkOnLoading_ = 0;
  ReadGameDataStatus loadStatus_ = ReadGameDataStatus::Success;
  GameStateSource loadSource_ = GameStateSource::None;
  bool savingBlocked_ = false;
  bool loadedFileKept_ = false;
  // Nothing could be loaded: the player is told once the UI exists.
  bool loadFailureToShow_ = false;
  std::optional<double> lastSaveRealtime_;
  bool saveAsked_ = false;
  std::optional<double> lastCloudSaveRealtime_;
  // The bytes the last save of this run wrote and flushed; none before it and after a failed write.
  std::optional<std::string> lastWritten_;
  // The next save's text is written here; it swaps with lastWritten_, so neither is allocated anew.
  std::string saveText_;
};

}  // namespace hollin
