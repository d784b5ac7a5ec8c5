#pragma once
// A designer list of numbers; read-only at run time.

#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class FloatValues : public platform::ScriptableObject {
 public:
  std::vector<float> values;
  PLATFORM_RECORD(FloatValues, values)
};

}  // namespace hollin
