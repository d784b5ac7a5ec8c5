#pragma once
// Helpers over enumerations declared with PLATFORM_ENUM (which carry their member list).

#include <stdexcept>
#include <string>

#include "platform/engine/enum_names.h"

namespace hollin {

class EnumExtensions {
 public:
  // The next declared member; asking past the last (or for a value that is no member) is a
  // programming error and throws.
  template <platform::ReflectedEnum E>
  static E Next(E value) {
    const auto& values = platform::EnumValues<E>();
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] != value) continue;
      if (i + 1 < values.size()) return values[i + 1];
      throw std::out_of_range("No value after " + std::string(platform::EnumName(value)) + " in " +
                              std::string(platform::detail::EnumTableOf<E>().typeName));
    }
    throw std::out_of_range("Not a member of " + std::string(platform::detail::EnumTableOf<E>().typeName));
  }
};

}  // namespace hollin
