#include "missions/configs/skip_time_objective_cost_configuration.h"

#include <cmath>
#include <limits>

#include "frame/hooks/frame_hooks.h"

namespace hollin {

int SkipTimeObjectiveCostConfiguration::GetTimeObjectiveSkipCost(float secondsLeft) const {
  if (Hook<ITutorialHook>::Get().IsTutorialRunning()) return 0;
  const float hours = secondsLeft / 3600.0f;
  const float price = std::ceil(hours * baseCostPerHour);
  // A broken designer value or a wait in the past costs nothing rather than a wrapped number.
  if (!(price > 0)) return 0;
  if (price >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(price);
}

}  // namespace hollin
