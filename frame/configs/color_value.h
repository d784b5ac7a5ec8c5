#pragma once
// A designer colour that several configs share; read-only at run time.

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ColorValue : public platform::ScriptableObject {
 public:
  platform::Color value;
  PLATFORM_RECORD(ColorValue, value)
};

}  // namespace hollin
