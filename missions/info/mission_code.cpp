/*
 * Hashes a mission id's UTF-16 units to 32 bits, then writes that hash as five base-85 characters.
 */
#include "missions/info/mission_code.h"

#include "platform/engine/text/strings.h"

namespace hollin {

namespace {
constexpr std::string_view Z85_ALPHABET =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

std::string MissionCode::GetMissionCode(std::string_view missionId) {
  return EncodeZ85(Hash(platform::Utf8ToUtf16(missionId)));
}

std::uint32_t MissionCode::Hash(std::u16string_view units) {
  std::uint32_t a = 5381;
  std::uint32_t b = 5381;
  for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    a = (a * 33u) ^ units[i];
    // The second accumulator is skipped when the length is odd, so "abc" feeds a with 'a' and 'c'
    // but b only with 'b'.
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    b = (b * 33u) ^ units[i + 1];
  }
  return a + b * 1566083941u;
}

std::string MissionCode::EncodeZ85(std::uint32_t value) {
  const std::uint32_t bigEndian =
      ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
  std::string code(5, '0');
  std::uint32_t rest = bigEndian;
  // Filled from the last digit back. Value 1 swaps to 16777216, giving "0rr91".
  for (int i = 4; i >= 0; --i) {
    code[static_cast<std::size_t>(i)] = Z85_ALPHABET[rest % 85];
    rest /= 85;
  }
  return code;
}

}  // namespace hollin
