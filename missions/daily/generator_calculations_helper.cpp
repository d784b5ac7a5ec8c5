#include "missions/daily/generator_calculations_helper.h"

#include <cmath>
#include <limits>

namespace hollin {

namespace {

float PowerOfTwo(int tier) {
  return std::ldexp(1.0f, tier);
}

}  // namespace

float GeneratorCalculationsHelper::GetEnergyFor(int tier, int amount, float weight) {
  const float energy = PowerOfTwo(tier) / weight * static_cast<float>(amount);
  return energy > 0 ? energy : 0.0f;
}

int GeneratorCalculationsHelper::GetAmountFor(int tier, float energy, float weight) {
  const float amount = std::floor(energy / (PowerOfTwo(tier) / weight));
  // NaN and anything below 1 give 1; a value past int's range is held at its end.
  if (!(amount >= 1)) return 1;
  if (amount >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(amount);
}

int GeneratorCalculationsHelper::GetTierFor(int amount, float energy, float weight) {
  const float value = energy * weight / static_cast<float>(amount);
  // log2 of zero, a negative or a non-finite value has no integer to convert to.
  if (!(value > 0) || !std::isfinite(value)) return 0;
  const float tier = std::nearbyint(std::log2(value));
  return tier > 0 ? static_cast<int>(tier) : 0;
}

}  // namespace hollin
