/*
 * Overwrites one component of a chosen texture-coordinate set on every vertex, picking the set
 * through a pointer to member so that one loop serves all four.
 */
#include "ui/effects/set_texture_coordinate_value.h"

#include "platform/canvas/graphic.h"

namespace hollin {

void SetTextureCoordinateValue::SetAmount(float value) {
  amount = value;
  // The inherited OnEnable is what marks the graphic for rebuild; without this call the new amount
  // would wait for some other rebuild.
  OnEnable();
}

void SetTextureCoordinateValue::ModifyMesh(platform::ui::VertexHelper& vh) {
  if (coordinateIndex < 0 || coordinateIndex > 3) return;
  platform::Vector4 platform::ui::UIVertex::*const sets[] = {
      &platform::ui::UIVertex::uv0, &platform::ui::UIVertex::uv1, &platform::ui::UIVertex::uv2,
      &platform::ui::UIVertex::uv3};
  platform::Vector4 platform::ui::UIVertex::*set = sets[coordinateIndex];
  platform::ui::UIVertex vertex;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(vertex, i);
    platform::Vector4& coordinate = vertex.*set;
    // With amount 0.3, (0.8, 0.6, 0, 0) becomes (0.3, 0.6, 0, 0) for X and (0.8, 0.3, 0, 0) for Y.
    coordinate = channel == Channel::X ? platform::Vector4(amount, coordinate.y, 0, 0)
                                       : platform::Vector4(coordinate.x, amount, 0, 0);
    vh.SetUIVertex(vertex, i);
  }
}

void SetTextureCoordinateValue::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const SetTextureCoordinateValue*>(&original);
  if (!source) return;
  coordinateIndex = source->coordinateIndex;
  channel = source->channel;
  amount = source->amount;
}

}  // namespace hollin
