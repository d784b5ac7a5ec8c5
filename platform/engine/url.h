#pragma once
// Escaping text for URLs, and the check an address must pass before the game opens it.

#include <string>
#include <string_view>

namespace platform {

class Url {
 public:
  // Form encoding: letters, digits and "-._~" are kept, a space becomes "+", every other byte of the
  // UTF-8 text becomes "%XX" in upper-case hexadecimal.
  static std::string EscapeForm(std::string_view text);
  // An address the game may hand to the platform's opener: the https scheme (any letter case) and a
  // non-empty host, with no space or control character anywhere. Everything else (other schemes such as
  // intent:, file: or javascript:, app schemes, empty text) is refused.
  static bool IsSafeWebAddress(std::string_view url);
};

}  // namespace platform
