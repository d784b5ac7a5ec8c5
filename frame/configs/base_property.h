#pragma once
// One shader property as the designers set it: its type says which value field applies (a keyword is
// switched by keywordState). A record only; the components deriving from it apply it in SetValue. The
// type is written as its number and read as a number or a member name.

#include <cstdint>
#include <string>

#include "platform/engine/asset_refs.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"

namespace hollin {

PLATFORM_ENUM(BasePropertyType, int32_t, Float = 0, Color = 1, Vector = 2, Texture = 3, Keyword = 4, Int = 5)

// A serialised shader property; the material and shader property components derive from it and apply it.
struct BaseProperty {
  BasePropertyType type = BasePropertyType::Float;
  std::string propertyID;
  float floatValue = 0;
  int32_t integerValue = 0;
  platform::Color colorValue{};
  platform::Vector4 vectorValue{};
  platform::TextureReference texture;
  bool keywordState = false;

  virtual ~BaseProperty() = default;
  // Nothing to apply for the base record itself.
  virtual void SetValue() {}

  PLATFORM_RECORD(BaseProperty, type, propertyID, floatValue, integerValue, colorValue, vectorValue, texture,
                  keywordState)
};

}  // namespace hollin
