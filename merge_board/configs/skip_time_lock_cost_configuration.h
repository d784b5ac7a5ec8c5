#pragma once
// What skipping the rest of a time lock costs, and when a rewarded video may pay for it instead.

#include <cstdint>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class SkipTimeLockCostConfiguration : public platform::ScriptableObject {
 public:
  // Gems per hour of remaining lock time.
  float baseCostPerHour = 0;
  // The highest gem cost a rewarded video may replace.
  int32_t maxCostSkippableWithAds = 0;

  // 0 while a tutorial runs; else ceil(seconds / 60 * baseCostPerHour / 60) within [1, int max].
  int GetTimeLockSkipCost(int64_t secondsLeft) const;

  PLATFORM_RECORD(SkipTimeLockCostConfiguration, baseCostPerHour, maxCostSkippableWithAds)

 private:
  mutable bool loggedBadCost_ = false;
};

}  // namespace hollin
