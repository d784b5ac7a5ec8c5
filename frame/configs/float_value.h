#pragma once
// A designer number that several configs share; read-only at run time.

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class FloatValue : public platform::ScriptableObject {
 public:
  float value = 0;
  PLATFORM_RECORD(FloatValue, value)
};

}  // namespace hollin
