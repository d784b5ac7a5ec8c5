#pragma once
// Keeps at most one of its toggles on. When enabled it makes its state valid: without allowSwitchOff and
// with no toggle on, the first toggle is switched on; with several on, only the first stays on.

#include <vector>

#include "platform/engine/scene_component.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public SceneComponent {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other member off; throws std::invalid_argument for a toggle of another group.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Switching off is allowed for the length of the call.
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnEnable() override;
  // The members, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace platform::ui
