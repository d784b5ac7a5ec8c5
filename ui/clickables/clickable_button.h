#pragma once
// A clickable over the engine button on its object.
//
// The button's clicks are raised as OnClick from Awake on; InvokeClick raises it from code, but only
// while enabled. Enable and Disable also switch the button's interactable flag. It announces itself to
// the tutorial when it starts and takes itself back when it is destroyed.

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/a_clickable.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class ClickableButton : public AClickable {
 public:
  void AddOnClick(ClickHandler handler) override { onClick_ += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { onClick_ -= handler; }
  void Enable() override;
  void Disable() override;

  // The engine button of this object; null when it has none.
  platform::ui::Button* Button();
  bool IsEnabled() const { return isEnabled_; }
  void InvokeClick();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleButtonClicked();
  void SetEnabled(bool enabled);

  platform::Event<IClickable&> onClick_;
  platform::Ptr<platform::ui::Button> button_;
  bool isEnabled_ = true;
};

}  // namespace hollin
