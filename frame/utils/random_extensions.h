#pragma once
// Draws from a caller's own Rng in the game's two shapes: an int range and a float in [0, 1].
// Deterministic for the generator's seed; Range throws std::invalid_argument when min > max.

#include "platform/engine/random.h"

namespace hollin {

class RandomExtensions {
 public:
  // Uniform in [minInclusive, maxExclusive).
  static int Range(platform::Rng& rng, int minInclusive, int maxExclusive);
  // A draw of [0, 2147483647) over 2147483647, as a float in [0, 1].
  static float Range01(platform::Rng& rng);
};

}  // namespace hollin
