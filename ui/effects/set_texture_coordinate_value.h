#pragma once
// Writes `amount` into one channel of one texture-coordinate set of every vertex: set
// `coordinateIndex` becomes (amount, old y, 0, 0) for channel X or (old x, amount, 0, 0) for Y; the other
// sets stay; an index outside 0 to 3 leaves the vertices alone.
//
// Set 0's X is the saturation the renderer draws: 1 in full colour, below 1 blended toward the
// picture's grey by 1 - amount. To grey an image, add this to its object (coordinateIndex 0, channel X)
// and call SetAmount(0) (or the saturation wanted), SetAmount(1) for full colour again.

#include "platform/canvas/mesh_effect.h"

namespace hollin {

class SetTextureCoordinateValue : public platform::ui::BaseMeshEffect {
 public:
  // Stored in templates.
  enum class Channel { X = 0, Y = 1 };

  int coordinateIndex = 0;
  Channel channel = Channel::X;
  float amount = 1;

  // Stores the amount and marks the graphic for rebuild, so it shows in the next frame.
  void SetAmount(float value);

  void ModifyMesh(platform::ui::VertexHelper& vh) override;
  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
