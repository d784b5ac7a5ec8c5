#pragma once
// The bank's idle animation calls HandleIdleAnimation at its beat; the opening scene plays a sound on it.

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class PiggyBankAnimationEvents final : public platform::SceneComponent {
 public:
  platform::Event<> OnIdleTrigger;

  void HandleIdleAnimation() { OnIdleTrigger.Invoke(); }
};

}  // namespace hollin
