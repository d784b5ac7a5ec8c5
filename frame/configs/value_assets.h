#pragma once
// Designer value assets: one value or an array of values that several configs share by reference.
// Read-only at run time.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ColorValue : public platform::ScriptableObject {
 public:
  platform::Color value;
  PLATFORM_RECORD(ColorValue, value)
};

class FloatValue : public platform::ScriptableObject {
 public:
  float value = 0;
  PLATFORM_RECORD(FloatValue, value)
};

class StringValue : public platform::ScriptableObject {
 public:
  std::string value;
  PLATFORM_RECORD(StringValue, value)
};

class ColorValues : public platform::ScriptableObject {
 public:
  std::vector<platform::Color> values;
  PLATFORM_RECORD(ColorValues, values)
};

class FloatValues : public platform::ScriptableObject {
 public:
  std::vector<float> values;
  PLATFORM_RECORD(FloatValues, values)
};

}  // namespace hollin
