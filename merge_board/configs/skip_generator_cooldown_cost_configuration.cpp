/*
 * Prices the rest of a generator's cooldown through the shared TimeSkipCost, using this config's
 * hourly rate.
 */
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"

#include "merge_board/configs/time_skip_cost.h"

namespace hollin {

// At 30 gems per hour, 610 seconds come to 5.08 and cost 6 gems.
int SkipGeneratorCooldownCostConfiguration::GetGeneratorSkipCost(int64_t secondsLeft) const {
  return TimeSkipCost(secondsLeft, baseCostPerHour, "SkipGeneratorCooldownCostConfiguration", loggedBadCost_);
}

}  // namespace hollin
