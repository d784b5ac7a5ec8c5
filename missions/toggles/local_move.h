#pragma once
// Slides the root along its local position: an Intro from `fromPosition` to (0, 0, 0) (wherever
// toPosition points), an Outro from where it is to `toPosition`, then hidden.

#include "missions/toggles/toggle_animation_base.h"
#include "platform/tween/ease.h"

namespace hollin {

class LocalMove : public ToggleAnimationBase {
 public:
  Type type = Type::Intro;
  float duration = 0.4f;
  platform::tween::Ease easing = platform::tween::Ease::OutElastic;
  // (min, max) of the per-object delay.
  platform::Vector2 delay{0, 1};
  platform::Vector3 fromPosition{0, 0, 0};
  platform::Vector3 toPosition{0, 0, 0};

  void Execute(platform::Transform& root, float extraDelay) override;

  PLATFORM_RECORD(LocalMove, toggleAnimationGizmo, ShowGizmoSetup, type, duration, easing, delay,
                  fromPosition, toPosition)
};

}  // namespace hollin
