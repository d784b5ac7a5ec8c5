#include "merge_engine/configs/properties/consumable_charged_generator_property.h"

#include <cmath>

#include "frame/log/log.h"

namespace hollin {

int64_t ConsumableChargedGeneratorProperty::CostOfCycles(int64_t cycles) const {
  const int64_t a = amountForRechargeCycle;
  const int64_t i = amountIncreaseForRechargeCycle;
  // c(c−1) is even, so the halving is exact.
  return cycles * a + cycles * (cycles - 1) / 2 * i;
}

int64_t ConsumableChargedGeneratorProperty::CompletedCycles(int consumables) const {
  const int64_t a = amountForRechargeCycle;
  const int64_t i = amountIncreaseForRechargeCycle;
  // The cost grows without bound only when the increase is positive, or the increase is 0 and every
  // cycle costs something; otherwise "the most cycles that fit" has no answer.
  const bool bounded = i > 0 || (i == 0 && a > 0);
  if (!bounded) {
    if (!reportedUnboundedCycles_) {
      reportedUnboundedCycles_ = true;
      Log::Error(
          "ConsumableChargedGeneratorProperty: recharge cycles that cost nothing (amountForRechargeCycle "
          "{0}, amountIncreaseForRechargeCycle {1}); no cycle counts as completed",
          a, i);
    }
    return 0;
  }
  if (consumables < 0) return 0;
  int64_t cycles;
  if (i == 0) {
    cycles = consumables / a;
  } else {
    // Largest c with (i/2)c² + (a − i/2)c − n ≤ 0: the larger root, then settled exactly in integers.
    const long double half = static_cast<long double>(i) / 2;
    const long double b = static_cast<long double>(a) - half;
    const long double root =
        (-b + std::sqrt(b * b + 4 * half * static_cast<long double>(consumables))) / (2 * half);
    cycles = root > 0 ? static_cast<int64_t>(root) : 0;
  }
  while (cycles > 0 && CostOfCycles(cycles) > consumables) --cycles;
  while (CostOfCycles(cycles + 1) <= consumables) ++cycles;
  return cycles;
}

}  // namespace hollin
