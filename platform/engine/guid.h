#pragma once
// 128-bit identifiers in the canonical text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Guid {
  std::array<uint8_t, 16> bytes{};  // in the order the text writes them

  // A random (version 4) id from the system's cryptographic generator.
  static Guid NewGuid();
  static Guid Empty() { return Guid{}; }
  // 32 hexadecimal digits in any letter case, as "8-4-4-4-12" with hyphens, optionally in braces or
  // parentheses, or without hyphens. Parse throws std::invalid_argument on anything else.
  static std::optional<Guid> TryParse(std::string_view text);
  static Guid Parse(std::string_view text);

  // 36 lower-case characters with hyphens.
  std::string ToString() const;

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace platform
