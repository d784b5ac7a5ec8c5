#pragma once
// When the cloud copy of the save and this device's save disagree enough to ask the player. The cloud copy
// is offered when it is newer than the save this device loaded (by the time of its last save), holds more
// progress (level, then experience), was written by another device, or the local save was played by
// another user than the one signed in now: a device that was reinstalled, restored an older backup, played
// less than another device of the same player or switched accounts would otherwise write over the better
// copy. A cloud copy that is none of these only lags behind this device; the next cloud copy replaces it.
//
// A conflict stays open until the player chose, across restarts: it is marked in the preferences, and the
// cloud copy stays in the backend's cache on this device, so the dialog comes back even offline.

#include <cstdint>
#include <filesystem>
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
  // This device's save was last played by another user than the one whose cloud copy this is.
  bool anotherPlayer = false;

  bool IsConflict() const { return newer || moreXp || anotherDevice || anotherPlayer; }
};

// A conflict the player has not settled yet, kept across runs.
struct OpenCloudSaveConflict {
  std::string documentId;
  // This device had no save at all when it was found: the cloud copy is the one offered first.
  bool offerCloudFirst = false;
};

class CloudSaveConflict {
 public:
  static constexpr const char* XP_CURRENCY_ID = "Xp";
  static constexpr const char* CURRENCY_RECORD_KEY = "currencyData";
  static constexpr const char* OPEN_CONFLICT_PREF = "CLOUD_SAVE_CONFLICT_OPEN";
  static constexpr const char* OFFER_CLOUD_FIRST_PREF = "CLOUD_SAVE_CONFLICT_OFFER_CLOUD";
  // Appended to the save's main path: the document that lost the last decision.
  static constexpr const char* REPLACED_SUFFIX = ".replaced";

  // `localSavedAt` is the time of the local save as loaded (GameDataUtcMarkOnLoading): the document in
  // memory was stamped again by the saves of this run. The user ids are the ones of the local save and of
  // the cloud copy; an unknown one (a reinstall) is never another player.
  static CloudSaveConflictFacts Compare(const GameData& local, int64_t localSavedAt, const GameData& cloud,
                                        const std::optional<std::string>& localUserId = std::nullopt,
                                        const std::optional<std::string>& cloudUserId = std::nullopt);

  // The cloud save text as a document: checked like a save file and migrated. None, with an error log,
  // when it cannot be read or was written by a newer version of the game.
  static std::optional<GameData> ReadCloudDocument(const std::string& json);

  // The saved experience balance; 0 when none is saved.
  static int64_t SavedXp(const GameData& data);

  static std::optional<OpenCloudSaveConflict> FindOpen();
  static void MarkOpen(const OpenCloudSaveConflict& conflict);
  static void ClearOpen();

  // Keeps the document that lost a decision beside the save, replacing the one of the decision before.
  // Empty on success, else what failed.
  static std::string KeepReplaced(const std::filesystem::path& mainSave, const GameData& loser);

  // Analytics of the check and of the player's decision.
  static constexpr const char* CONFLICT_EVENT = "cloudsaveconflict";
  static constexpr const char* DECISION_EVENT = "cloudsaveconflictdecision";
  static ITrackingHook::Parameters ConflictParameters(const CloudSaveConflictFacts& facts,
                                                      const std::optional<std::string>& deviceUserId,
                                                      const std::optional<std::string>& serverUserId);
};

}  // namespace hollin
