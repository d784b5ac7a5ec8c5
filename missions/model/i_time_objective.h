#pragma once
// An objective that waits: it says how long is left, in whole seconds, from the mission's saved entry
// (null when there is none).

#include <cstdint>

namespace hollin {

class MissionProgressData;

class ITimeObjective {
 public:
  virtual ~ITimeObjective() = default;
  virtual int64_t GetTimeLeftToCompletion(MissionProgressData* missionData) const = 0;
};

}  // namespace hollin
