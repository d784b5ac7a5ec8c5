#pragma once
// The bolt on a slot a transform booster strikes: its group flickers in along factorCurve and vanishes,
// at a turn and size of its own each time (from a generator seeded with the group and the frame), so
// neighbouring strikes do not look alike.

#include "merge_board/slot_views/vfx/a_vfx_component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace hollin {

class LightningVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotLightningVfxComponent";

  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::tween::EaseCurve factorCurve;

  void StartVfx() override;
  void StopVfx() override;
};

}  // namespace hollin
