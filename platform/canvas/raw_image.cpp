/*
 * Fills the mesh with one quad over the rectangle, tinted with the graphic's colour, and marks it
 * dirty when the texture window changes.
 */
#include "platform/canvas/raw_image.h"

#include "platform/canvas/rect_transform.h"

namespace platform::ui {

void RawImage::set_uvRect(Rect value) {
  uvRect_ = value;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = rectTransform().rect();
  UIVertex quad[4];
  const Vector2 positions[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  // Same corner order as the positions (bottom-left, top-left, top-right, bottom-right), because
  // the loop pairs them by index; another order would turn or mirror the picture.
  const Vector2 coords[] = {
      uvRect_.min(), {uvRect_.xMin(), uvRect_.yMax()}, uvRect_.max(), {uvRect_.xMax(), uvRect_.yMin()}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = positions[i];
    quad[i].color = color();
    quad[i].uv0 = coords[i];
  }
  vh.AddUIVertexQuad(quad);
}

void RawImage::CopyStateFrom(const Component& original) {
  MaskableGraphic::CopyStateFrom(original);
  const auto* source = dynamic_cast<const RawImage*>(&original);
  if (!source) return;
  texture = source->texture;
  uvRect_ = source->uvRect_;
}

}  // namespace platform::ui
