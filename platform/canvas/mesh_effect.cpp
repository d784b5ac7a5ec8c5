#include "platform/canvas/mesh_effect.h"

#include "platform/canvas/graphic.h"
#include "platform/engine/game_object.h"

namespace platform::ui {

Graphic* BaseMeshEffect::graphic() const {
  return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color32 color, std::size_t start, std::size_t end,
                         float x, float y) const {
  stream.reserve(stream.size() + (end - start));
  for (std::size_t i = start; i < end; ++i) {
    UIVertex vertex = stream[i];
    stream.push_back(vertex);
    vertex.position.x += x;
    vertex.position.y += y;
    Color32 shadowColor = color;
    if (useGraphicAlpha) {
      shadowColor.a = static_cast<std::uint8_t>(shadowColor.a * stream[i].color.a / 255);
    }
    vertex.color = shadowColor;
    stream[i] = vertex;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ApplyShadow(stream, Color32(effectColor), 0, stream.size(), effectDistance.x, effectDistance.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void Shadow::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const Shadow*>(&original);
  if (!source) return;
  effectColor = source->effectColor;
  effectDistance = source->effectDistance;
  useGraphicAlpha = source->useGraphicAlpha;
}

}  // namespace platform::ui
