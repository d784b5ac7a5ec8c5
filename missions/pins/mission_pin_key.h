#pragma once
// The key under which a mission's world pin is registered: the 32-bit FNV-1a hash of the mission id's
// UTF-8 bytes. The cards, the pins and the town's updater all key pins by it, and it is the same in
// every run.

#include <cstdint>
#include <string_view>

namespace hollin {

struct MissionPinKey {
  static constexpr int32_t For(std::string_view missionId) {
    uint32_t hash = 2166136261u;
    for (const char c : missionId) {
      hash ^= static_cast<uint8_t>(c);
      hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
  }
};

}  // namespace hollin
