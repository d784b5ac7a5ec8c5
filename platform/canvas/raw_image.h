#pragma once
// A texture drawn as is over the rectangle, through uvRect (the captured, blurred camera picture).

#include "platform/canvas/graphic.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/object.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class RawImage : public MaskableGraphic {
 public:
  // Any texture object (a render texture); empty draws the plain colour.
  Ptr<Object> texture;
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect value);
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform::ui
