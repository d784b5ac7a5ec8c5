/*
 * Builds the file paths of one save slot and names its side files by appending a suffix to the
 * whole path. ParseSlot turns text into a slot number that ForSlot can take, and the
 * GameStatePaths methods work on ForSlot's result, so a slot suffix already in the path carries
 * over to them.
 */
#include "save/game_data/path_constants.h"

#include <string_view>

namespace hollin {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += std::string(suffix);
  return result;
}

}  // namespace

std::filesystem::path GameStatePaths::MainChecksum() const {
  return WithSuffix(main, PathConstants::GAMESTATE_CHECKSUM_SUFFIX);
}
std::filesystem::path GameStatePaths::BackupChecksum() const {
  return WithSuffix(backup, PathConstants::GAMESTATE_CHECKSUM_SUFFIX);
}
std::filesystem::path GameStatePaths::TemporaryChecksum() const {
  return WithSuffix(temporary, PathConstants::GAMESTATE_CHECKSUM_SUFFIX);
}
std::filesystem::path GameStatePaths::MainCorrupt() const {
  return WithSuffix(main, PathConstants::CORRUPT_SUFFIX);
}
std::filesystem::path GameStatePaths::MainUnreadable() const {
  return WithSuffix(main, PathConstants::UNREADABLE_SUFFIX);
}

GameStatePaths PathConstants::ForSlot(const std::filesystem::path& folder, int slot) {
  const std::string base = folder.string();
  GameStatePaths paths;
  paths.main = base + GAMESTATE_FILE_NAME;
  // Taken before the slot suffix is added, so slot 2 gives gameStateData.json.bak_slot2 beside
  // gameStateData.json_slot2, with gameStateData.json_slot2_tmp as its temporary file.
  paths.backup = WithSuffix(paths.main, GAMESTATE_BACKUP_SUFFIX);
  if (slot <= 0) {
    paths.temporary = base + GAMESTATE_TMP_FILE_NAME;
  } else {
    const std::string slotSuffix = GAMESTATE_SLOT_SUFFIX + std::to_string(slot);
    paths.main += slotSuffix;
    paths.backup += slotSuffix;
    paths.temporary = WithSuffix(paths.main, "_tmp");
  }
  return paths;
}

int PathConstants::ParseSlot(const std::string& text) {
  int slot = 0;
  std::size_t i = 0;
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow.
  if (text.empty() || text.size() > 9) return 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    slot = slot * 10 + (text[i] - '0');
  }
  return slot;
}

}  // namespace hollin
