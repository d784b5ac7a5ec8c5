/*
 * Makes, reads and writes 128-bit ids. NewGuid fills the bytes at random and then stamps the
 * version bits; TryParse does the reading, with Parse adding an exception on failure, and ToString
 * writes a form that TryParse accepts back.
 */
#include "platform/engine/guid.h"

#include <random>
#include <stdexcept>

#include "platform/engine/system_random.h"

namespace platform {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  Guid guid;
  if (!FillFromSystemRandom(guid.bytes)) {
    // The system generator is unavailable; ids only need to be unique, not secret.
    std::random_device device;
    for (auto& b : guid.bytes) b = static_cast<uint8_t>(device());
  }
  // Only the top bits are fixed: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
  guid.bytes[6] = static_cast<uint8_t>((guid.bytes[6] & 0x0F) | 0x40);  // version 4
  guid.bytes[8] = static_cast<uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // 38 is the 36-character form plus its brackets, so brackets around 32 bare digits are refused.
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, 36);
  }
  bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  Guid guid;
  std::size_t digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int v = HexValue(text[i]);
    if (v < 0) return std::nullopt;
    // The OR relies on bytes starting at zero: "a7" gives 0xA0, then 0xA7.
    guid.bytes[digit / 2] = static_cast<uint8_t>(guid.bytes[digit / 2] | (digit % 2 == 0 ? v << 4 : v));
    ++digit;
  }
  return guid;
}

Guid Guid::Parse(std::string_view text) {
  auto guid = TryParse(text);
  if (!guid) throw std::invalid_argument("not a GUID: \"" + std::string(text) + "\"");
  return *guid;
}

std::string Guid::ToString() const {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where TryParse looks for
    // them.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(HEX[bytes[i] >> 4]);
    out.push_back(HEX[bytes[i] & 0x0F]);
  }
  return out;
}

}  // namespace platform
