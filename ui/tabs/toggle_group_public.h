#pragma once
// A toggle group that never switches a member on by itself: it enables with switching off allowed (so
// the toolkit's check leaves an all-off group alone) and forbids switching off afterwards, so a member
// that is on cannot be tapped off. Its members are readable.

#include <vector>

#include "platform/canvas/toggle_group.h"

namespace hollin {

class ToggleGroupPublic : public platform::ui::ToggleGroup {
 public:
  const std::vector<platform::ui::Toggle*>& GetToggles() const { return toggles(); }

 protected:
  void OnEnable() override {
    allowSwitchOff = true;
    platform::ui::ToggleGroup::OnEnable();
    allowSwitchOff = false;
  }
};

}  // namespace hollin
