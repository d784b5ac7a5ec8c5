#pragma once
// Gives each of its renderers its own variation of the designer value lists when it starts: the seed
// is the hash of the renderer's instance id, so a renderer keeps its look for the run. Each renderer's
// block is read, changed and written back, keeping overrides set by others.

#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/render/material_property_block.h"
#include "ui/graphics/property_block_helper.h"

namespace platform::render {
class Renderer;
}

namespace hollin {

class SetRandomPropertyBlock : public platform::SceneComponent {
 public:
  std::vector<platform::Ptr<platform::render::Renderer>> renderers;
  std::vector<PropertyBlockHelper::Property> properties;

  void Apply();
  // An editing aid: every active renderer on its object or below it.
  void FetchRenderers();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Start() override;

 private:
  platform::render::MaterialPropertyBlock block_;
};

}  // namespace hollin
