#pragma once

#include "save/game_data/game_data.h"

namespace hollin {

enum class ReadGameDataStatus { Success = 0, Failure = 1, VersionToHigh = 2 };

struct ReadGameDataResult {
  ReadGameDataStatus status = ReadGameDataStatus::Failure;
  GameData data;
};

}  // namespace hollin
