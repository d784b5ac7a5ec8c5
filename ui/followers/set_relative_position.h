#pragma once
// Keeps its object at an offset from a target every frame: `offset` at the start, the animated offset
// while Animate runs, `endOffset` once it ended. Without a target the object stays where it is.

#include "platform/anim/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween.h"

namespace hollin {

class SetRelativePosition : public platform::SceneComponent {
 public:
  enum class State { Start = 0, Animating = 1, End = 2 };

  State state = State::Start;
  platform::Ptr<platform::Transform> target;
  platform::Vector3 offset{40, 40, 40};
  bool animate = false;
  float duration = 1;
  platform::Vector3 endOffset{10, 10, 10};
  platform::anim::AnimationCurve easing = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
  platform::Vector3 AnimatedOffset;

  platform::Transform* Target() const { return target.get(); }
  void Setup(platform::Transform* newTarget, platform::Vector3 newOffset);
  void SetupAnimation(platform::Transform* newTarget, float newDuration, platform::Vector3 from,
                      platform::Vector3 to, const platform::anim::AnimationCurve& curve);
  void PlayAnimation() { Animate(); }
  void SetState(State value) { state = value; }
  // Tweens the offset from `offset` to `endOffset` over `duration` along `easing`, then holds the end.
  platform::tween::Tween Animate();

 protected:
  void Update() override;

 private:
  platform::tween::Tween tween_;
};

}  // namespace hollin
