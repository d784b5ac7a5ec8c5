/*
 * Keyword entries are switched one by one in list order as the loop reaches them, while the other
 * entries are gathered in a temporary block and handed to the shader globals in a single call
 * after the loop.
 */
#include "ui/graphics/set_global_shader_properties.h"

#include "platform/render/material_property_block.h"
#include "platform/render/shader.h"
#include "ui/graphics/shader_block_property.h"

namespace hollin {

void SetGlobalShaderProperties::Apply() {
  using platform::render::Shader;
  platform::render::MaterialPropertyBlock values;
  for (const ShaderGlobalProperty& property : properties) {
    if (property.propertyID.empty()) continue;
    // Must come before SetBlockValue, which refuses a keyword and logs an error.
    if (property.type == BasePropertyType::Keyword) {
      if (property.keywordState) {
        Shader::EnableKeyword(property.propertyID);
      } else {
        Shader::DisableKeyword(property.propertyID);
      }
      continue;
    }
    SetBlockValue(property, values, "SetGlobalShaderProperties");
  }
  Shader::SetGlobalValues(values);
}

void SetGlobalShaderProperties::CopyStateFrom(const platform::Component& original) {
  if (const auto* source = dynamic_cast<const SetGlobalShaderProperties*>(&original)) {
    properties = source->properties;
  }
}

}  // namespace hollin
