#pragma once
// Where the save lives. Slot 0 is the player's; a slot n > 0 appends "_slot<n>" to the save and backup
// paths, before the checksum suffix, so that every file of a slot has its own checksum file.

#include <filesystem>
#include <string>

namespace hollin {

struct GameStatePaths {
  std::filesystem::path main;
  std::filesystem::path backup;
  std::filesystem::path temporary;

  std::filesystem::path MainChecksum() const;
  std::filesystem::path BackupChecksum() const;
  // Older builds wrote it right after the temporary file; a load still accepts a temporary file that
  // matches it.
  std::filesystem::path TemporaryChecksum() const;
  // Where a save that failed to load is kept aside.
  std::filesystem::path MainCorrupt() const;
  // Where the loaded save is copied, with its checksum beside it, when some of its records did not read.
  std::filesystem::path MainUnreadable() const;
};

class PathConstants {
 public:
  static constexpr const char* GAMESTATE_FILE_NAME = "/gameStateData.json";
  static constexpr const char* GAMESTATE_TMP_FILE_NAME = "/gameStateData_tmp.json";
  static constexpr const char* GAMESTATE_BACKUP_SUFFIX = ".bak";
  static constexpr const char* GAMESTATE_CHECKSUM_SUFFIX = ".chk";
  static constexpr const char* GAMESTATE_SLOT_SUFFIX = "_slot";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr const char* ACTIVE_SAVE_SLOT_PREF = "ACTIVE_SAVE_SLOT";

  // The paths of a slot in a folder (the persistent-data folder in the game).
  static GameStatePaths ForSlot(const std::filesystem::path& folder, int slot);
  // The slot preference as a number >= 0; anything else is slot 0.
  static int ParseSlot(const std::string& text);
};

}  // namespace hollin
