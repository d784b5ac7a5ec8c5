#pragma once
// A pair of strings as a JSON record ({"key": ..., "value": ...}), for tables keyed by text such as the
// language tables.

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
