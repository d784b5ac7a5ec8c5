#include "missions/daily/mission_random.h"

#include "frame/utils/random_extensions.h"
#include "platform/engine/guid.h"

namespace hollin {

int ClockSeededMissionRandom::Range(int minInclusive, int maxExclusive) {
  return RandomExtensions::Range(rng_, minInclusive, maxExclusive);
}

float ClockSeededMissionRandom::Range01() {
  return RandomExtensions::Range01(rng_);
}

uint32_t GameMissionRandomFactory::NewIdNumber() {
  // The GUID's four words folded into one. Kept unsigned: the absolute value of a signed hash has no
  // value for the smallest one.
  const platform::Guid guid = platform::Guid::NewGuid();
  uint32_t hash = 0;
  for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
    hash ^= static_cast<uint32_t>(guid.bytes[i]) | static_cast<uint32_t>(guid.bytes[i + 1]) << 8 |
            static_cast<uint32_t>(guid.bytes[i + 2]) << 16 | static_cast<uint32_t>(guid.bytes[i + 3]) << 24;
  }
  return hash;
}

}  // namespace hollin
