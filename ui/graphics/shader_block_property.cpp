/*
 * Translates a property's name to its shader id and stores the field matching its type in the
 * block; the caller still has to hand the block on for the value to show.
 */
#include "ui/graphics/shader_block_property.h"

#include <string>

#include "platform/engine/debug.h"
#include "platform/render/material_property_block.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace hollin {

bool SetBlockValue(const BaseProperty& property, platform::render::MaterialPropertyBlock& block,
                   std::string_view caller) {
  const int id = platform::render::Shader::PropertyToID(property.propertyID);
  switch (property.type) {
    case BasePropertyType::Float:
      block.SetFloat(id, property.floatValue);
      return true;
    case BasePropertyType::Color:
      block.SetColor(id, property.colorValue);
      return true;
    case BasePropertyType::Vector:
      block.SetVector(id, property.vectorValue);
      return true;
    case BasePropertyType::Texture:
      block.SetTexture(id, platform::render::Texture::Named(property.texture.name));
      return true;
    case BasePropertyType::Int:
      block.SetInt(id, property.integerValue);
      return true;
    // There is no default case: a keyword breaks out here and a number outside the enum matches no
    // case, so both end at the error below.
    case BasePropertyType::Keyword:
      break;
  }
  // The name is empty for an undeclared value, so the number is printed instead, for example 42.
  const std::string_view type = platform::EnumName(property.type);
  platform::Debug::LogError(
      std::string(caller) + ": property '" + property.propertyID + "' of type " +
      (type.empty() ? std::to_string(static_cast<int>(property.type)) : std::string(type)) +
      " cannot be set as a value; nothing set");
  return false;
}

}  // namespace hollin
