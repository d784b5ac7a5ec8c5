#pragma once
// A clickable over the engine toggle on its object: switching the toggle on raises OnClick, switching
// it off raises nothing. Enable and Disable also switch the toggle's interactable flag; while disabled,
// SetInteractable leaves the flag alone. It announces itself to the tutorial when it starts and takes
// itself back when it is destroyed.

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/a_clickable.h"

namespace platform::ui {
class Toggle;
}

namespace hollin {

class ClickableToggle : public AClickable {
 public:
  void AddOnClick(ClickHandler handler) override { onClick_ += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { onClick_ -= handler; }
  void Enable() override;
  void Disable() override;

  // The engine toggle of this object; null when it has none.
  platform::ui::Toggle* Toggle();
  bool IsEnabled() const { return isEnabled_; }
  void SetInteractable(bool interactable);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleValueChanged(bool isOn);
  void SetEnabled(bool enabled);

  platform::Event<IClickable&> onClick_;
  platform::Ptr<platform::ui::Toggle> toggle_;
  bool looked_ = false;
  bool isEnabled_ = true;
};

}  // namespace hollin
