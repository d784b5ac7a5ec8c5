/*
 * Writes a list of shader properties into the blocks of several renderers. Apply first gathers the
 * targets, either from the children or from the `renderers` list, then reads, changes and writes
 * back each block.
 */
#include "ui/graphics/set_block_shader_properties.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "ui/graphics/shader_block_property.h"

namespace hollin {

void SetBlockShaderProperties::Apply() {
  std::vector<platform::render::Renderer*> targets;
  if (applyToAllChildRenderers) {
    targets = GetComponentsInChildren<platform::render::Renderer>(true);
  } else {
    for (const auto& handle : renderers) {
      if (platform::render::Renderer* renderer = handle.get()) {
        targets.push_back(renderer);
      } else {
        // A missing renderer is logged and left out; the others still get their values.
        platform::Debug::LogError("SetBlockShaderProperties on '" + name() + "': a renderer is missing");
      }
    }
  }
  for (platform::render::Renderer* renderer : targets) {
    platform::render::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    for (const ShaderBlockProperty& property : properties) {
      // Entries without an id are skipped silently.
      if (!property.propertyID.empty()) SetBlockValue(property, block, "SetBlockShaderProperties");
    }
    renderer->SetPropertyBlock(&block);
  }
}

void SetBlockShaderProperties::CopyStateFrom(const platform::Component& original) {
  if (const auto* source = dynamic_cast<const SetBlockShaderProperties*>(&original)) {
    // `renderers` is not copied, so the target goes on using its own list.
    applyToAllChildRenderers = source->applyToAllChildRenderers;
    properties = source->properties;
  }
}

}  // namespace hollin
