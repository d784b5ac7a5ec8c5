#pragma once
// Feeds a projected decal's shader: "_ProjectorMatrix" maps world points onto the projector's unit
// square, whose corner (0, 0) is the object's top-left corner and (1, 1) its bottom-right, as its
// position, rotation and local scale place it. Optionally also the map texture and the channel weights.
// Written into each mesh renderer's block (read, changed, written back) when it starts.

#include <vector>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Material;
class MeshRenderer;
class Texture;
}  // namespace platform::render

namespace hollin {

class ProjectorProperties : public platform::SceneComponent {
 public:
  std::vector<platform::Ptr<platform::render::MeshRenderer>> meshRenderers;
  const platform::render::Texture* textureOverride = nullptr;
  bool weightsOverride = false;
  float maskRed = 0;
  float maskGreen = 0;
  float maskBlue = 0;
  float maskAlpha = 0;
  // What the artists' tools preview with; not read at run time.
  const platform::render::Material* defaultProjectorMaterial = nullptr;

  // The world-to-square matrix the renderers get.
  platform::Matrix4x4 ProjectorMatrix() const;
  void UpdateProjectorMatrix();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Start() override { UpdateProjectorMatrix(); }
};

}  // namespace hollin
