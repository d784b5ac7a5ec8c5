#pragma once
// Writes its shader properties into the property block of each renderer each time it is enabled:
// every renderer on its object or below it (inactive ones too) with applyToAllChildRenderers, else its
// renderers list. Each block is read, changed and written back. A keyword cannot live in a block: it
// logs an error and the other properties still apply.

#include <vector>

#include "frame/configs/base_property.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Renderer;
}

namespace hollin {

class SetBlockShaderProperties : public platform::SceneComponent {
 public:
  struct ShaderBlockProperty : BaseProperty {};

  bool applyToAllChildRenderers = true;
  std::vector<platform::Ptr<platform::render::Renderer>> renderers;
  std::vector<ShaderBlockProperty> properties;

  void Apply();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnEnable() override { Apply(); }
};

}  // namespace hollin
