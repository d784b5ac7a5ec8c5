#pragma once
// An outline in eight directions around a graphic, in the shadow's effect colour at its effect distance
// (x, y): the stream of n vertices becomes nine blocks of n, the copies moved by (x, y), (x, -y),
// (-x, y), (-x, -y), (x, 0), (-x, 0), (0, y), (0, -y) first and the unchanged source last, so the source
// is drawn on top. Each copy has the effect colour with alpha = effect alpha × vertex alpha / 255
// (whatever useGraphicAlpha says) and set 1 = (1, y, 0, 0), the outline marker the renderer reads.
// Item pictures switch it on as their highlight and set its colour.

#include "platform/canvas/mesh_effect.h"

namespace hollin {

class ThickOutline : public platform::ui::Shadow {
 public:
  void ModifyMesh(platform::ui::VertexHelper& vh) override;
};

}  // namespace hollin
