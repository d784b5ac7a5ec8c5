#pragma once
// Mesh effects rewrite a graphic's vertex stream before it is drawn. The graphic calls ModifyMesh of
// every active and enabled effect on its object whenever it rebuilds; switching an effect on or off
// marks the graphic for rebuild.

#include <array>
#include <optional>

#include "platform/canvas/vertex_helper.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

// What the renderer draws of the channels mesh effects fill, in place of the shaders that read them:
// a vertex stream of nine equal blocks whose first eight are marked as outline (set 1's x = 1) and
// moved by the eight outline offsets is the picture with an outline; set 0's x holding one value on
// every vertex is the picture's saturation.
struct MeshOutline {
  Color32 color;
  std::array<Vector2, 8> offsets{};
};

// The eight outline offsets for a distance, in the order the outline's blocks come.
constexpr std::array<Vector2, 8> OutlineOffsets(Vector2 distance) {
  const float x = distance.x, y = distance.y;
  return {{{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}}};
}

struct MeshEffectLook {
  // The colour of the picture's own vertices (the last block).
  Color32 color;
  float saturation = 1;
  std::optional<MeshOutline> outline;
};

// Nothing for an empty mesh.
std::optional<MeshEffectLook> ReadMeshEffectLook(const UIMesh& mesh);

class Graphic;

struct IMeshModifier {
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class BaseMeshEffect : public SceneComponent, public IMeshModifier {
 public:
  // The graphic on the same object, or null.
  Graphic* graphic() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Draws an offset copy of the graphic under it. The copy comes first in the stream, so the original is
// drawn on top. With useGraphicAlpha the copy's alpha is the effect alpha × the vertex alpha / 255.
class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  // Change the look through these while the effect is shown, so the graphic rebuilds.
  void set_effectColor(Color value);
  void set_effectDistance(Vector2 value);

  void ModifyMesh(VertexHelper& vh) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  // Appends a copy of stream[start, end) and turns the original range into the offset copy.
  void ApplyShadow(std::vector<UIVertex>& stream, Color32 color, std::size_t start, std::size_t end, float x,
                   float y) const;
};

}  // namespace platform::ui
