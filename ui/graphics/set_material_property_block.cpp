/*
 * Checks the configuration, then picks a colour for each target and gives that renderer a property
 * block built on the spot; the component keeps nothing between calls.
 */
#include "ui/graphics/set_material_property_block.h"

#include "frame/configs/color_values.h"
#include "frame/configs/string_value.h"
#include "platform/engine/debug.h"
#include "platform/engine/random.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

namespace hollin {

void SetMaterialPropertyBlock::Call() {
  // Without colours there is nothing to apply, so this returns silently; a missing property name
  // is logged.
  if (colors == nullptr || colors->values.empty()) return;
  if (propertyName == nullptr || propertyName->value.empty()) {
    platform::Debug::LogError("SetMaterialPropertyBlock on '" + name() + "': no property name is set");
    return;
  }
  const auto& values = colors->values;
  for (const auto& handle : targets) {
    platform::render::MeshRenderer* target = handle.get();
    // Skipping before the draw means a missing renderer uses up no random number.
    if (target == nullptr) {
      platform::Debug::LogError("SetMaterialPropertyBlock on '" + name() + "': property '" +
                                propertyName->value + "' has a missing renderer");
      continue;
    }
    // The upper bound is exclusive: three values give an index from 0 to 2.
    const platform::Color color =
        values.size() == 1
            ? values.front()
            : values[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(values.size())))];
    platform::render::MaterialPropertyBlock block;
    block.SetColor(propertyName->value, color);
    target->SetPropertyBlock(&block);
  }
}

void SetMaterialPropertyBlock::CopyStateFrom(const platform::Component& original) {
  BehaviourStateBase::CopyStateFrom(original);
  // The clone points at the same colour and name configs; targets are not copied.
  if (const auto* source = dynamic_cast<const SetMaterialPropertyBlock*>(&original)) {
    colors = source->colors;
    propertyName = source->propertyName;
  }
}

}  // namespace hollin
