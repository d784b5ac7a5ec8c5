#pragma once
// Keeps shader-bent geometry from being culled: each mesh filter gets a copy of its mesh whose bounds
// are a box of 100000 on every axis round the origin. The copy is made once per source mesh and known
// under the source and under itself, so enabling again (or another component on the same mesh) reuses
// it; meshes are known by instance id, and a destroyed source is forgotten.

#include <memory>

#include "platform/engine/math/bounds.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Mesh;
}

namespace hollin {

class DisableFrustumCulling : public platform::SceneComponent {
 public:
  static const platform::Bounds newMeshBounds;

  bool applyToChildren = false;

  // The copy with the large bounds (the mesh itself when it is such a copy).
  static std::shared_ptr<platform::render::Mesh> EditBounds(
      const std::shared_ptr<platform::render::Mesh>& mesh);

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnEnable() override;
};

}  // namespace hollin
