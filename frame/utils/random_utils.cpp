#include "frame/utils/random_utils.h"

namespace hollin {

uint32_t RandomUtils::Hash(uint32_t x) {
  // uint32_t arithmetic wraps modulo 2^32, which is what the hash is defined on.
  x ^= 0xA3C59AC3u;
  x *= 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x9E3779B9u;
  return x;
}

float RandomUtils::Normalized(uint32_t x) {
  return static_cast<float>(static_cast<double>(Hash(x)) / 4294967295.0);
}

}  // namespace hollin
