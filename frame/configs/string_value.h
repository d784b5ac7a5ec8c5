#pragma once
// A designer text (a sprite or asset name) that several configs share; read-only at run time.

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class StringValue : public platform::ScriptableObject {
 public:
  std::string value;
  PLATFORM_RECORD(StringValue, value)
};

}  // namespace hollin
