#pragma once
// Where GameDataService copies the document to the cloud; the cloud backend service implements it.

#include "save/game_data/game_data.h"

namespace hollin {

class ICloudSaveSink {
 public:
  virtual ~ICloudSaveSink() = default;
  virtual void WriteCloudSave(const GameData& data) = 0;
};

}  // namespace hollin
