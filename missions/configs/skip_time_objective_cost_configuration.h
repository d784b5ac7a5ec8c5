#pragma once
// What skipping the rest of a mission's time phase costs in gems.

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class SkipTimeObjectiveCostConfiguration : public platform::ScriptableObject {
 public:
  // Gems per hour of remaining time.
  float baseCostPerHour = 0;

  // 0 while a tutorial runs; else ceil(secondsLeft / 3600 * baseCostPerHour), in single precision.
  int GetTimeObjectiveSkipCost(float secondsLeft) const;

  PLATFORM_RECORD(SkipTimeObjectiveCostConfiguration, baseCostPerHour)
};

}  // namespace hollin
