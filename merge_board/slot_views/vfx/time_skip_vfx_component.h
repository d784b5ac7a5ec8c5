#pragma once
// The clock on a slot a time-skip booster reaches. It shows at once and turns after its start delay
// (the boosters stagger the slots they reach); a refresh that drops it keeps it for the rest of the effect
// plus that delay. The turn is the template's clock animation, played when the "Play" trigger is set.

#include "merge_board/slot_views/vfx/a_vfx_component.h"
#include "platform/tween/tween.h"

namespace hollin {

class TimeSkipVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotTimeSkipVfxComponent";

  static constexpr const char* TIME_SKIP_ANIMATION_TRIGGER = "Play";

  // What the trigger plays.
  VfxAnimations timeSkipAnimations;
  float startDelay = 0;

  void SetStartDelay(float seconds) { startDelay = seconds; }
  float OnFadeOut() override;
  void StartVfx() override;
  void StopVfx() override;

 private:
  void SetAnimationTrigger();

  platform::tween::Tween delayTween_;
};

}  // namespace hollin
