#pragma once
// The short code the mission info screen shows in its corner, so that players and support can name a
// mission: a 32-bit hash of the id's UTF-16 code units, written as five Z85 characters.

#include <cstdint>
#include <string>
#include <string_view>

namespace hollin {

class MissionCode {
 public:
  // Five characters for every id; "abc" gives "SXPq{".
  static std::string GetMissionCode(std::string_view missionId);

  // Two accumulators from 5381 over alternating code units (a × 33 xor unit), combined as
  // a + b × 1566083941, all wrapping; a NUL unit ends the input.
  static std::uint32_t Hash(std::u16string_view units);
  // Z85 of four bytes: the value's bytes in little-endian order, read as one big-endian group.
  static std::string EncodeZ85(std::uint32_t value);
};

}  // namespace hollin
