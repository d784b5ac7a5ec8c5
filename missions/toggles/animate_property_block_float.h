#pragma once
// Fades one shader value on every mesh renderer below the root (inactive ones too) through their
// per-renderer property blocks, leaving the blocks' other values as they were. An Intro starts the
// renderers at `toValue` when the component is created; every play runs from `fromValue` to `toValue`
// after `delay` (the list's extra delay is not added); an Outro then hides the root.

#include <string>

#include "missions/toggles/toggle_animation_base.h"
#include "platform/tween/ease.h"

namespace hollin {

class AnimatePropertyBlockFloat : public ToggleAnimationBase {
 public:
  Type type = Type::Intro;
  float duration = 0.4f;
  float delay = 0.6f;
  platform::tween::Ease easing = platform::tween::Ease::OutBack;
  // The shader property's name.
  std::string propertyID;
  float fromValue = 0;
  float toValue = 0;

  void Init(platform::Transform& root) override;
  void Execute(platform::Transform& root, float extraDelay) override;

  PLATFORM_RECORD(AnimatePropertyBlockFloat, toggleAnimationGizmo, ShowGizmoSetup, type, duration, delay,
                  easing, propertyID, fromValue, toValue)

 private:
  // An empty name logs an error naming the asset; nothing is written.
  bool HasProperty() const;
};

}  // namespace hollin
