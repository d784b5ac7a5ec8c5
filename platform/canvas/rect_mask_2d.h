#pragma once
// Clips the maskable graphics on its object and below to its rectangle, and keeps hit tests of
// everything below inside it (scroll view viewports).

#include "platform/engine/math/rect.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class RectMask2D : public SceneComponent {
 public:
  RectMask2D();
  ~RectMask2D() override;

  // The world-space box of its rectangle's corners.
  Rect worldRect() const;
};

}  // namespace platform::ui
