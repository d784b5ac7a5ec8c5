#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"

#include <cmath>
#include <limits>

#include "frame/hooks/frame_hooks.h"

namespace hollin {

int SkipGeneratorCooldownCostConfiguration::GetGeneratorSkipCost(int64_t secondsLeft) const {
  if (Hook<ITutorialHook>::Get().IsTutorialRunning()) return 0;
  // Single precision on purpose: the prices designers tuned were computed so.
  const float cost = std::ceil(static_cast<float>(secondsLeft) / 60.0f * (baseCostPerHour / 60.0f));
  constexpr float INT_MAX_AS_FLOAT = static_cast<float>(std::numeric_limits<int>::max());
  if (!(cost >= 1.0f)) return 1;
  if (cost >= INT_MAX_AS_FLOAT) return std::numeric_limits<int>::max();
  return static_cast<int>(cost);
}

}  // namespace hollin
