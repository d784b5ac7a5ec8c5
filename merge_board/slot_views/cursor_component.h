#pragma once
// The selection cursor of a slot: a ring that grows in from fromScale and fades in, and hides while
// its item is dragged.

#include "merge_board/slot_views/scaling_base_component.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class CursorComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCursorComponent";

  platform::tween::Ease fadeTweenEasingIn = platform::tween::Ease::OutQuad;
  platform::tween::Ease fadeTweenEasingOut = platform::tween::Ease::InQuad;
  float fromScale = 0.8f;

  // The ring on this component's object.
  platform::ui::Image* Cursor() const;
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
  void OnDestroy() override;

 private:
  void Fade(float alpha, platform::tween::Ease ease);
  void SetAlpha(float alpha);

  platform::tween::Tween fadeTween_;
  bool isBeingDragged_ = false;
};

}  // namespace hollin
