/*
 * Drives a marker's scale with a single tween. Fades start from the current scale, so one that
 * interrupts another carries on from where it stopped, while spawning and despawning jump straight
 * to the end value. Each of these kills the running tween first, since it would otherwise keep
 * overwriting the new scale.
 */
#include "merge_board/slot_views/scaling_base_component.h"

#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

platform::Transform& ScalingBaseComponent::ScaledRoot() const {
  if (platform::Transform* scaled = root.get()) return *scaled;
  return transform();
}

void ScalingBaseComponent::ScaleTo(platform::Vector3 scale, platform::tween::Ease ease) {
  tween_.Kill();
  tween_ = platform::tween::DOScale(ScaledRoot(), scale, tweenDuration);
  tween_.SetEase(ease);
}

void ScalingBaseComponent::OnSpawn() {
  tween_.Kill();
  ScaledRoot().set_localScale(ToScale());
}

void ScalingBaseComponent::OnDespawn() {
  tween_.Kill();
  ScaledRoot().set_localScale(FromScale());
}

float ScalingBaseComponent::OnFadeIn() {
  ScaleTo(ToScale(), tweenEasingIn);
  // The returned time is the tween's own length, so the caller's wait matches the animation.
  return tweenDuration;
}

float ScalingBaseComponent::OnFadeOut() {
  ScaleTo(FromScale(), tweenEasingOut);
  return tweenDuration;
}

void ScalingBaseComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  // Only the settings are copied; root and the running tween stay the component's own.
  if (const auto* source = dynamic_cast<const ScalingBaseComponent*>(&original)) {
    tweenDuration = source->tweenDuration;
    tweenEasingIn = source->tweenEasingIn;
    tweenEasingOut = source->tweenEasingOut;
  }
}

void ScalingBaseComponent::OnDestroy() {
  // A tween left running would go on writing to a transform that is being destroyed.
  tween_.Kill();
}

}  // namespace hollin
