#pragma once
// Where GameDataService copies the document to the cloud; the cloud backend service implements it.

#include "platform/async/task.h"
#include "save/game_data/game_data.h"

namespace hollin {

class ICloudSaveSink {
 public:
  virtual ~ICloudSaveSink() = default;
  // Copies the document (taken by value: the write outlives the caller's frame). The task ends true once
  // the backend confirmed the write, false on a failure or a timeout; it never throws.
  virtual platform::async::Task<bool> WriteCloudSave(GameData data) = 0;
};

}  // namespace hollin
