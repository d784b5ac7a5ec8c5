#pragma once
// When the cloud copy of the save and this device's save disagree enough to ask the player. The cloud copy
// is offered when it is newer than the save this device loaded (by the time of its last save) or holds more
// progress (level, then experience): a device that was reinstalled, restored an older backup, or played less
// than another device of the same player would otherwise write over the better copy. A cloud copy that is
// neither only lags behind this device; the next cloud copy replaces it.

#include <cstdint>
#include <optional>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "save/game_data/game_data.h"

namespace hollin {

struct CloudSaveConflictFacts {
  bool newer = false;
  bool moreXp = false;
  // The cloud copy names a device and it is not the one of this device's save.
  bool anotherDevice = false;

  bool IsConflict() const { return newer || moreXp; }
};

class CloudSaveConflict {
 public:
  static constexpr const char* XP_CURRENCY_ID = "Xp";
  static constexpr const char* CURRENCY_RECORD_KEY = "currencyData";

  // `localSavedAt` is the time of the local save as loaded (GameDataUtcMarkOnLoading): the document in
  // memory was stamped again by the saves of this run.
  static CloudSaveConflictFacts Compare(const GameData& local, int64_t localSavedAt, const GameData& cloud);

  // The cloud save text as a document: checked like a save file and migrated. None, with an error log,
  // when it cannot be read or was written by a newer version of the game.
  static std::optional<GameData> ReadCloudDocument(const std::string& json);

  // The saved experience balance; 0 when none is saved.
  static int64_t SavedXp(const GameData& data);

  // Analytics of the check and of the player's decision.
  static constexpr const char* CONFLICT_EVENT = "cloudsaveconflict";
  static constexpr const char* DECISION_EVENT = "cloudsaveconflictdecision";
  static ITrackingHook::Parameters ConflictParameters(const CloudSaveConflictFacts& facts,
                                                      const std::optional<std::string>& deviceUserId,
                                                      const std::optional<std::string>& serverUserId);
};

}  // namespace hollin
