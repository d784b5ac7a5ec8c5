#pragma once
// Mesh effects rewrite a graphic's vertex stream before it is drawn. The graphic calls ModifyMesh of
// every active and enabled effect on its object whenever it rebuilds; switching an effect on or off
// marks the graphic for rebuild.

#include "platform/canvas/vertex_helper.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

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

  void ModifyMesh(VertexHelper& vh) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  // Appends a copy of stream[start, end) and turns the original range into the offset copy.
  void ApplyShadow(std::vector<UIVertex>& stream, Color32 color, std::size_t start, std::size_t end, float x,
                   float y) const;
};

}  // namespace platform::ui
