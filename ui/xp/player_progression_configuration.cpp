/*
 * Accepts only values a requirement table can be built from; an empty override list passes, and so
 * does a negative requiredXP.
 */
#include "ui/xp/player_progression_configuration.h"

#include <algorithm>
#include <cmath>

namespace hollin {

bool PlayerProgressionConfiguration::IsValid() const {
  if (!std::isfinite(base) || base < 0 || !std::isfinite(exponent) || exponent < 0) return false;
  return std::all_of(requiredXPOverrides.begin(), requiredXPOverrides.end(),
                     [](const RequiredXPPerLevelPair& pair) { return pair.level >= 1; });
}

}  // namespace hollin
