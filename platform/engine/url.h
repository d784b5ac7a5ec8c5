#pragma once
// Escaping text for URLs.

#include <string>
#include <string_view>

namespace platform {

class Url {
 public:
  // Form encoding: letters, digits and "-._~" are kept, a space becomes "+", every other byte of the
  // UTF-8 text becomes "%XX" in upper-case hexadecimal.
  static std::string EscapeForm(std::string_view text);
};

}  // namespace platform
