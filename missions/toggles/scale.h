#pragma once
// Scales the root, or each of its direct children: an Intro from `fromScale` to (1, 1, 1), an Outro
// from where it is to `toScale`, then hidden. With applyToAllChildren every child takes its own
// per-object delay, and an Outro hides the root once the longest of them can have ended (on the
// unscaled clock).

#include "missions/toggles/toggle_animation_base.h"
#include "platform/tween/ease.h"

namespace hollin {

class Scale : public ToggleAnimationBase {
 public:
  Type type = Type::Intro;
  bool applyToAllChildren = false;
  float duration = 0.4f;
  platform::tween::Ease easing = platform::tween::Ease::OutElastic;
  // (min, max) of the per-object delay.
  platform::Vector2 delay{0, 1};
  platform::Vector3 fromScale{0, 0, 0};
  platform::Vector3 toScale{0, 0, 0};

  void Execute(platform::Transform& root, float extraDelay) override;

  PLATFORM_RECORD(Scale, toggleAnimationGizmo, ShowGizmoSetup, type, applyToAllChildren, duration, easing,
                  delay, fromScale, toScale)

 private:
  void Apply(platform::Transform& target, float extraDelay) const;
};

}  // namespace hollin
