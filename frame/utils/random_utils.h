#pragma once
// A fixed integer hash. The city's tile, prop and path variation is seeded from it, so its result must
// stay identical bit for bit across builds and platforms.

#include <cstdint>

namespace hollin {

class RandomUtils {
 public:
  static uint32_t Hash(uint32_t x);
  // Hash(x) / (2^32 - 1), in [0, 1]; the same seed always gives the same value.
  static float Normalized(uint32_t x);
};

}  // namespace hollin
