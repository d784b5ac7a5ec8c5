/*
 * Prices the rest of a time lock through the shared TimeSkipCost, using this config's hourly rate.
 */
#include "merge_board/configs/skip_time_lock_cost_configuration.h"

#include "merge_board/configs/time_skip_cost.h"

namespace hollin {

// At 60 gems per hour, 90 seconds come to 1.5 and cost 2 gems.
int SkipTimeLockCostConfiguration::GetTimeLockSkipCost(int64_t secondsLeft) const {
  return TimeSkipCost(secondsLeft, baseCostPerHour, "SkipTimeLockCostConfiguration", loggedBadCost_);
}

}  // namespace hollin
