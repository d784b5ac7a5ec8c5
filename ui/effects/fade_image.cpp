/*
 * Rewrites each vertex of the helper in place by reading it, changing it and writing it back,
 * leaving the triangles alone.
 */
#include "ui/effects/fade_image.h"

namespace hollin {

void FadeImage::ModifyMesh(platform::ui::VertexHelper& vh) {
  platform::ui::UIVertex vertex;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(vertex, i);
    vertex.uv1 = {amount, vertex.uv1.y, 0, 0};
    // Vertex alpha 0.5 with color alpha 0.5 gives about 0.25 when multiplied, and about 0.5 with
    // overrideColor.
    vertex.color =
        overrideColor ? platform::Color32(color) : platform::Color32(platform::Color(vertex.color) * color);
    vh.SetUIVertex(vertex, i);
  }
}

void FadeImage::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const FadeImage*>(&original);
  if (!source) return;
  amount = source->amount;
  overrideColor = source->overrideColor;
  color = source->color;
}

}  // namespace hollin
