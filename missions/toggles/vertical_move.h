#pragma once
// Raises the root out of the ground (Intro) or lowers it into it (Outro, then hidden). The depth is the
// top of the active mesh renderers on and below the root plus a margin, or `fallbackHeight` when there
// are none.

#include "missions/toggles/toggle_animation_base.h"
#include "platform/tween/ease.h"

namespace hollin {

class VerticalMove : public ToggleAnimationBase {
 public:
  Type type = Type::Intro;
  float duration = 0.4f;
  // (min, max) of the per-object delay.
  platform::Vector2 delay{0, 1};
  platform::tween::Ease easing = platform::tween::Ease::OutBack;
  float fallbackHeight = 0;

  void Execute(platform::Transform& root, float extraDelay) override;

  // How far the root goes down.
  float Height(const platform::Transform& root) const;

  PLATFORM_RECORD(VerticalMove, toggleAnimationGizmo, ShowGizmoSetup, type, duration, delay, easing,
                  fallbackHeight)
};

}  // namespace hollin
