#pragma once
// The member names of a reflected enumeration (PLATFORM_ENUM), copied into a map once when the cache is
// made, for code that names enum values often. A value that is no member throws std::out_of_range.

#include <string>
#include <unordered_map>

#include "platform/engine/enum_names.h"

namespace hollin {

// Every member's name, built once; the indexer returns it without searching the name table.
template <platform::ReflectedEnum E>
class EnumToStringCache {
 public:
  EnumToStringCache() {
    for (E value : platform::EnumValues<E>()) names_.try_emplace(value, platform::EnumName(value));
  }

  // Throws for a value that is no member.
  const std::string& operator[](E value) const { return names_.at(value); }

 private:
  std::unordered_map<E, std::string> names_;
};

}  // namespace hollin
