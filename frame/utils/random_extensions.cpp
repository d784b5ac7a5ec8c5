/*
 * Both methods take one Next from the caller's generator; narrowing to float can round the largest
 * quotients up to exactly 1.
 */
#include "frame/utils/random_extensions.h"

namespace hollin {

int RandomExtensions::Range(platform::Rng& rng, int minInclusive, int maxExclusive) {
  return rng.Next(minInclusive, maxExclusive);
}

float RandomExtensions::Range01(platform::Rng& rng) {
  return static_cast<float>(static_cast<double>(rng.Next()) / 2147483647.0);
}

}  // namespace hollin
