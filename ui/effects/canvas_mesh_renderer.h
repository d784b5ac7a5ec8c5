#pragma once
// Draws a mesh asset inside its rectangle: a mesh vertex p lands at (width × p.x, height × p.y) from the
// pivot, turned first by eulerRotation (degrees) when applyRotation is set. Vertices take the graphic's
// colour, multiplied by the mesh's colour when it has one per vertex; set 0 takes the mesh's coordinate
// when it has one per vertex, else (0, 0). The texture is `texture`, or the default white one.
//
// The triangle indices are copied when it is enabled and again whenever the mesh changes (a change is
// seen in the next frame). A mesh with an index outside its vertices, or a partial triangle, draws
// nothing and is logged once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/engine/math/vector3.h"
#include "platform/render/mesh.h"

namespace hollin {

class CanvasMeshRenderer : public platform::ui::MaskableGraphic {
 public:
  std::shared_ptr<const platform::render::Mesh> mesh;
  std::string texture;
  bool applyRotation = false;
  platform::Vector3 eulerRotation;

  bool drawsMesh() const override { return true; }
  std::string mainTexture() const override { return texture; }
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnPopulateMesh(platform::ui::VertexHelper& vh) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Copies the mesh's indices when the copy is stale; false (logged once per copy) when one is bad.
  bool RefreshIndices();

  std::unique_ptr<std::vector<platform::ui::UIVertex>> vertices_;
  std::unique_ptr<std::vector<int>> indices_;
  const platform::render::Mesh* copiedFrom_ = nullptr;
  std::uint64_t copiedVersion_ = 0;
  bool indicesValid_ = false;
};

}  // namespace hollin
