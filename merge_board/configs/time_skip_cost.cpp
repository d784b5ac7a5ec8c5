/*
 * Prices a skip from the seconds left and an hourly rate: 100 seconds at 120 per hour cost
 * ceil(1.67 * 2) = 4.
 */
#include "merge_board/configs/time_skip_cost.h"

#include <cmath>
#include <limits>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"

namespace hollin {

int TimeSkipCost(int64_t secondsLeft, float baseCostPerHour, std::string_view configName, bool& logged) {
  if (Hook<ITutorialHook>::Get().IsTutorialRunning()) return 0;
  if (!logged && (!std::isfinite(baseCostPerHour) || baseCostPerHour < 0)) {
    logged = true;
    Log::Error("{0}: baseCostPerHour is {1}; a skip costs between 1 and 2147483647 gems", configName,
               baseCostPerHour);
  }
  // Single precision on purpose: the prices designers tuned were computed so.
  const float cost = std::ceil(static_cast<float>(secondsLeft) / 60.0f * (baseCostPerHour / 60.0f));
  constexpr float INT_MAX_AS_FLOAT = static_cast<float>(std::numeric_limits<int>::max());
  // Written as a negation so that NaN, which fails every comparison, also ends here.
  if (!(cost >= 1.0f)) return 1;
  // As a float the limit rounds up to 2147483648, so any cost below it fits an int.
  if (cost >= INT_MAX_AS_FLOAT) return std::numeric_limits<int>::max();
  return static_cast<int>(cost);
}

}  // namespace hollin
