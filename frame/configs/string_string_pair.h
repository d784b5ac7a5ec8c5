#pragma once

#include <string>

#include "platform/engine/json_record.h"

namespace hollin {

// One entry of a language table.
struct StringStringPair {
  std::string key;
  std::string value;
  PLATFORM_RECORD(StringStringPair, key, value)
};

}  // namespace hollin
