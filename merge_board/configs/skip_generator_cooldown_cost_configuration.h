#pragma once
// What skipping a generator's cooldown costs, and when the board offers it.

#include <cstdint>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class SkipGeneratorCooldownCostConfiguration : public platform::ScriptableObject {
 public:
  // Gems per hour of remaining cooldown.
  float baseCostPerHour = 0;
  // Seconds: recharging is offered only while at least this much cooldown is left.
  float minDuration = 0;
  // The highest gem cost a rewarded video may replace.
  int32_t maxCostSkippableWithAds = 0;

  // 0 while a tutorial runs; else ceil(seconds / 60 * baseCostPerHour / 60) within [1, int max].
  int GetGeneratorSkipCost(int64_t secondsLeft) const;

  PLATFORM_RECORD(SkipGeneratorCooldownCostConfiguration, baseCostPerHour, minDuration,
                  maxCostSkippableWithAds)

 private:
  mutable bool loggedBadCost_ = false;
};

}  // namespace hollin
