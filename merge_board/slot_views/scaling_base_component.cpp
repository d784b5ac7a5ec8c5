#include "merge_board/slot_views/scaling_base_component.h"

#include "platform/tween/transform_shortcuts.h"

namespace hollin {

void ScalingBaseComponent::ScaleTo(platform::Vector3 scale, platform::tween::Ease ease) {
  scaleTween_.Kill();
  scaleTween_ = platform::tween::DOScale(transform(), scale, tweenDuration);
  scaleTween_.SetEase(ease);
}

void ScalingBaseComponent::OnSpawn() {
  scaleTween_.Kill();
  transform().set_localScale(ToScale());
}

void ScalingBaseComponent::OnDespawn() {
  scaleTween_.Kill();
  transform().set_localScale(FromScale());
}

float ScalingBaseComponent::OnFadeIn() {
  ScaleTo(ToScale(), tweenEasingIn);
  return tweenDuration;
}

float ScalingBaseComponent::OnFadeOut() {
  ScaleTo(FromScale(), tweenEasingOut);
  return tweenDuration;
}

void ScalingBaseComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const ScalingBaseComponent*>(&original)) {
    tweenDuration = source->tweenDuration;
    tweenEasingIn = source->tweenEasingIn;
    tweenEasingOut = source->tweenEasingOut;
  }
}

void ScalingBaseComponent::OnDestroy() {
  scaleTween_.Kill();
}

}  // namespace hollin
