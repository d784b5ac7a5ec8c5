/*
 * Turns the game time into a value on every update and writes it to one property of the target.
 * Update runs Phase, then Value, then Apply; Apply adds the value to the start transform that
 * Capture stored, while alphas are overwritten. A copied component first redirects its references
 * to its own objects, so Start must remap before it captures.
 */
#include "ui/animation/looping_animation.h"

#include <cmath>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clone_references.h"
#include "platform/canvas/image.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace hollin {

// Needs a positive animationDuration, which Update checks before calling.
float LoopingAnimation::Phase(float gameTime) const {
  const float u = animationDelay + gameTime;
  float phase = platform::Mathf::Repeat(u, animationDuration) / animationDuration;
  if (loopType == LoopType::Yoyo) {
    // Odd loops run backwards. With duration 2 and u 2.5 the phase is 0.25 in loop 1, so it
    // becomes 0.75. The test is != 0 because a negative odd loop has remainder -1.
    const auto loop = static_cast<long long>(std::floor(u / animationDuration));
    if (loop % 2 != 0) phase = 1 - phase;
  }
  return phase;
}

float LoopingAnimation::Value(float phase) const {
  const float value = animationCurveType == AnimationCurveType::Custom
                          ? customAnimationCurve.Evaluate(phase)
                          : platform::tween::Evaluate(predefinedAnimationCurve, phase, 1, 0, 0);
  return value * multiplier;
}

void LoopingAnimation::Capture() {
  if (platform::Transform* target = animationTarget.get()) {
    startPosition = target->localPosition();
    startRotation = target->localEulerAngles();
    startScale = target->localScale();
  }
  if (platform::ui::CanvasGroup* group = canvasGroup.get()) startCanvasGroupAlpha = group->alpha;
  if (platform::ui::Image* picture = image.get()) startImageAlpha = picture->color().a;
}

void LoopingAnimation::Start() {
  // In the other order Capture would read the start state of the template's objects instead of the
  // clone's.
  RemapCopiedReferences();
  Capture();
}

void LoopingAnimation::Update() {
  if (animationDuration <= 0) return;
  Apply(Value(Phase(platform::Time::time)));
}

void LoopingAnimation::Apply(float value) {
  const int type = static_cast<int>(animationType);
  // A number outside the enum would otherwise reach the axis arithmetic: 12 gives offset 10 and
  // would move the y scale.
  if (type < 0 || type > static_cast<int>(AnimationType::Scale)) return;
  if (animationType == AnimationType::CanvasGroupOpacity) {
    if (platform::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = value;
    return;
  }
  if (animationType == AnimationType::ImageOpacity) {
    if (platform::ui::Image* picture = image.get()) {
      platform::Color color = picture->color();
      color.a = value;
      picture->set_color(color);
    }
    return;
  }
  platform::Transform* target = animationTarget.get();
  if (target == nullptr) return;
  if (animationType == AnimationType::Scale) {
    target->set_localScale(startScale + platform::Vector3{value, value, value});
    return;
  }
  // Three axes each of translation, rotation and scale, in that order from TranslateX.
  const int offset = type - static_cast<int>(AnimationType::TranslateX);
  // RotateY is 6, so its offset is 4: axis 1 (y) of group 1 (rotation).
  const int axis = offset % 3;
  // The animated axis is rebuilt from the captured start, so values don't add up from frame to
  // frame. The other two keep their current values, which leaves them free for other animations.
  auto withAxis = [axis, value](platform::Vector3 current, platform::Vector3 start) {
    if (axis == 0) current.x = start.x + value;
    if (axis == 1) current.y = start.y + value;
    if (axis == 2) current.z = start.z + value;
    return current;
  };
  switch (offset / 3) {
    case 0:
      target->set_localPosition(withAxis(target->localPosition(), startPosition));
      break;
    case 1:
      target->set_localEulerAngles(withAxis(target->localEulerAngles(), startRotation));
      break;
    default:
      target->set_localScale(withAxis(target->localScale(), startScale));
      break;
  }
}

void LoopingAnimation::CopyStateFrom(const platform::Component& original) {
  platform::SceneComponent::CopyStateFrom(original);
  const auto* source = dynamic_cast<const LoopingAnimation*>(&original);
  if (source == nullptr) return;
  animationCurveType = source->animationCurveType;
  customAnimationCurve = source->customAnimationCurve;
  predefinedAnimationCurve = source->predefinedAnimationCurve;
  animationType = source->animationType;
  loopType = source->loopType;
  animationDuration = source->animationDuration;
  multiplier = source->multiplier;
  canvasGroup = source->canvasGroup;
  image = source->image;
  animationTarget = source->animationTarget;
  animationDelay = source->animationDelay;
  // The references copied above still point at the source's objects; RemapCopiedReferences needs
  // the source to translate them. The start state is not copied, since Start captures it anew.
  copiedFrom_ = const_cast<platform::Component*>(&original);
}

void LoopingAnimation::RemapCopiedReferences() {
  platform::Component* original = copiedFrom_.get();
  if (original == nullptr) return;
  // Cleared first so that the remapping happens once per copy.
  copiedFrom_.reset();
  using platform::ui::detail::CloneReference;
  canvasGroup = CloneReference(canvasGroup, *original, *this);
  image = CloneReference(image, *original, *this);
  animationTarget = CloneReference(animationTarget, *original, *this);
}

}  // namespace hollin
