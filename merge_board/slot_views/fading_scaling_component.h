#pragma once
// A scaling marker that also fades: in with its growth, out with its shrinking, and out while its item
// is dragged (back in at the drag's end). A marker spawned during a drag takes its shown scale but stays
// transparent until the drag ends. What fades (a canvas group, the ring image) is the subclass's.

#include "merge_board/slot_views/scaling_base_component.h"

namespace hollin {

class FadingScalingComponent : public ScalingBaseComponent {
 public:
  platform::tween::Ease fadeTweenEasingIn = platform::tween::Ease::OutQuad;
  platform::tween::Ease fadeTweenEasingOut = platform::tween::Ease::InQuad;
  float fromScale = 0.8f;

  bool IsBeingDragged() const { return isBeingDragged_; }

  void OnSpawn() override;
  void OnDespawn() override;
  float OnFadeIn() override;
  float OnFadeOut() override;
  void OnDragStarted() override;
  void OnDragEnded() override;
  platform::Vector3 FromScale() const override { return {fromScale, fromScale, fromScale}; }

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  virtual void SetAlpha(float alpha) = 0;
  // A tween of the alpha to `alpha` over `seconds`; an empty tween when there is nothing to fade.
  virtual platform::tween::Tween FadeAlpha(float alpha, float seconds) = 0;
  void OnDestroy() override;

 private:
  void Fade(float alpha, platform::tween::Ease ease);

  platform::tween::Tween fadeTween_;
  bool isBeingDragged_ = false;
};

}  // namespace hollin
