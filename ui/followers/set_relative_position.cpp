/*
 * Places the object at the target's position plus one of three offsets chosen by state. Setup and
 * SetupAnimation only store settings; Animate starts the tween, whose setter feeds AnimatedOffset
 * and whose completion moves state to End, and Update reads the outcome each frame.
 */
#include "ui/followers/set_relative_position.h"

namespace hollin {

void SetRelativePosition::Setup(platform::Transform* newTarget, platform::Vector3 newOffset) {
  target = newTarget;
  offset = newOffset;
  animate = false;
}

void SetRelativePosition::SetupAnimation(platform::Transform* newTarget, float newDuration,
                                         platform::Vector3 from, platform::Vector3 to,
                                         const platform::anim::AnimationCurve& curve) {
  animate = true;
  target = newTarget;
  easing = curve;
  offset = from;
  duration = newDuration;
  endOffset = to;
}

platform::tween::Tween SetRelativePosition::Animate() {
  // Ends an earlier run first, so that two tweens do not both write AnimatedOffset and an old
  // completion does not set End during the new run.
  tween_.Kill();
  state = State::Animating;
  // Gives Update a valid start value before the tween's first step, instead of one left from an
  // earlier run.
  AnimatedOffset = offset;
  tween_ = platform::tween::To<platform::Vector3>([this] { return offset; },
                                                  [this](platform::Vector3 value) { AnimatedOffset = value; },
                                                  endOffset, duration);
  tween_.SetEase(easing).SetTarget(this).OnComplete([this] { state = State::End; });
  return tween_;
}

void SetRelativePosition::Update() {
  if (!target) return;
  const platform::Vector3 current = state == State::Start       ? offset
                                    : state == State::Animating ? AnimatedOffset
                                                                : endOffset;
  transform().set_position(target->position() + current);
}

}  // namespace hollin
