#pragma once
// A designer list of colours; read-only at run time.

#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ColorValues : public platform::ScriptableObject {
 public:
  std::vector<platform::Color> values;
  PLATFORM_RECORD(ColorValues, values)
};

}  // namespace hollin
