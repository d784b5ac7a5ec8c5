#pragma once
// What reading a save gives. Success carries the document, migrated to the current version; VersionToHigh
// means a newer game wrote it; Failure covers a missing or unparsable file, a checksum that does not match
// and a version too old to migrate. Only Success carries data; on the others the game plays on without
// saving over the local files, and a cloud save is not offered.

#include "save/game_data/game_data.h"

namespace hollin {

enum class ReadGameDataStatus { Success = 0, Failure = 1, VersionToHigh = 2 };

struct ReadGameDataResult {
  ReadGameDataStatus status = ReadGameDataStatus::Failure;
  GameData data;
};

}  // namespace hollin
