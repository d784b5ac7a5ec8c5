#pragma once
// A scaling marker that fades its canvas group with its growth and while its item is dragged.

#include "merge_board/slot_views/fading_scaling_component.h"

namespace platform::ui {
class CanvasGroup;
}

namespace hollin {

class FadingMarkerComponent : public FadingScalingComponent {
 public:
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;

 protected:
  void SetAlpha(float alpha) override;
  platform::tween::Tween FadeAlpha(float alpha, float seconds) override;
};

}  // namespace hollin
