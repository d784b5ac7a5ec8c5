#include "missions/templates/template_random.h"

namespace hollin {

void SubtractiveTemplateRandom::InitState(int seed) {
  rng_.emplace(seed);
}

platform::SubtractiveRng& SubtractiveTemplateRandom::Generator() {
  if (!rng_) rng_.emplace(0);
  return *rng_;
}

int SubtractiveTemplateRandom::Range(int count) {
  return count <= 0 ? 0 : Generator().Next(0, count);
}

float SubtractiveTemplateRandom::Value() {
  // Next() is uniform in [0, 2147483647), so its largest value gives 1 and both ends are reachable.
  constexpr double LARGEST = 2147483646.0;
  return static_cast<float>(Generator().Next() / LARGEST);
}

}  // namespace hollin
