#pragma once
// The selection cursor of a slot: a ring that grows in from fromScale and fades in, and hides while
// its item is dragged.

#include "merge_board/slot_views/fading_scaling_component.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class CursorComponent final : public FadingScalingComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCursorComponent";

  // The ring under this component's object.
  platform::ui::Image* Cursor() const;

 protected:
  void SetAlpha(float alpha) override;
  platform::tween::Tween FadeAlpha(float alpha, float seconds) override;
};

}  // namespace hollin
