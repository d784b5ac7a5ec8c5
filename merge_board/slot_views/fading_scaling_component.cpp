/*
 * Runs an alpha tween beside the scaling of ScalingBaseComponent, each new fade replacing the one
 * before. The drag flag set in OnDragStarted lasts until the drag ends or the component despawns,
 * and OnSpawn reads it to decide whether to show the marker at full alpha.
 */
#include "merge_board/slot_views/fading_scaling_component.h"

namespace hollin {

void FadingScalingComponent::Fade(float alpha, platform::tween::Ease ease) {
  fadeTween_.Kill();
  fadeTween_ = FadeAlpha(alpha, tweenDuration);
  fadeTween_.SetEase(ease);
}

void FadingScalingComponent::OnSpawn() {
  if (!isBeingDragged_) {
    // A fade still running would overwrite the alpha set next.
    fadeTween_.Kill();
    SetAlpha(1);
  }
  ScalingBaseComponent::OnSpawn();
}

void FadingScalingComponent::OnDespawn() {
  // Cleared here because a despawn can come before OnDragEnded; a flag left set would keep the
  // next spawn transparent.
  isBeingDragged_ = false;
  fadeTween_.Kill();
  SetAlpha(0);
  ScalingBaseComponent::OnDespawn();
}

float FadingScalingComponent::OnFadeIn() {
  Fade(1, fadeTweenEasingIn);
  return ScalingBaseComponent::OnFadeIn();
}

float FadingScalingComponent::OnFadeOut() {
  Fade(0, fadeTweenEasingOut);
  return ScalingBaseComponent::OnFadeOut();
}

void FadingScalingComponent::OnDragStarted() {
  isBeingDragged_ = true;
  OnFadeOut();
}

void FadingScalingComponent::OnDragEnded() {
  isBeingDragged_ = false;
  OnFadeIn();
}

void FadingScalingComponent::CopyStateFrom(const platform::Component& original) {
  ScalingBaseComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const FadingScalingComponent*>(&original)) {
    fadeTweenEasingIn = source->fadeTweenEasingIn;
    fadeTweenEasingOut = source->fadeTweenEasingOut;
    fromScale = source->fromScale;
  }
}

void FadingScalingComponent::OnDestroy() {
  fadeTween_.Kill();
  ScalingBaseComponent::OnDestroy();
}

}  // namespace hollin
