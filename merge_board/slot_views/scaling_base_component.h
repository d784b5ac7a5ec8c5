#pragma once
// Base of the slot markers that grow in and shrink out: the component's root scales between FromScale
// and ToScale over tweenDuration, with separate easings for the two ways.

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/math/vector3.h"
#include "platform/tween/tween.h"

namespace hollin {

class ScalingBaseComponent : public ASlotUiViewComponent {
 public:
  static constexpr float DEFAULT_TWEEN_DURATION = 0.15f;

  float tweenDuration = DEFAULT_TWEEN_DURATION;
  platform::tween::Ease tweenEasingIn = platform::tween::Ease::OutBack;
  platform::tween::Ease tweenEasingOut = platform::tween::Ease::InQuad;

  void OnSpawn() override;
  void OnDespawn() override;
  float OnFadeIn() override;
  float OnFadeOut() override;
  virtual platform::Vector3 FromScale() const { return {0, 0, 0}; }
  virtual platform::Vector3 ToScale() const { return {1, 1, 1}; }

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void ScaleTo(platform::Vector3 scale, platform::tween::Ease ease);

  platform::tween::Tween scaleTween_;
};

}  // namespace hollin
