#pragma once
// A fade: every vertex gets set 1 = (amount, old y, 0, 0) and the colour `color` with overrideColor,
// else its own colour multiplied by `color`. The renderer draws the colour it leaves.

#include "platform/canvas/mesh_effect.h"
#include "platform/engine/math/color.h"

namespace hollin {

class FadeImage : public platform::ui::BaseMeshEffect {
 public:
  float amount = 1;
  bool overrideColor = false;
  platform::Color color = platform::Color::white();

  void ModifyMesh(platform::ui::VertexHelper& vh) override;
  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
