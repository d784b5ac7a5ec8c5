#pragma once
// One button of the bottom info panel, spawned from the HUD's action-button pool for one refresh.
//
// Setup wires it for one action: its clicks raise OnClick with the button, then call the action. Reset
// undoes all of it (listeners, link name, tutorial registration) and runs again whenever the button is
// deactivated, so a button the pool takes back keeps nothing of its last action.

#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/a_clickable.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

struct ActionButtonInfo;

class ActionButton : public AClickable {
 public:
  platform::Ptr<platform::ui::Button> actionButton;
  platform::Ptr<platform::ui::Text> buttonTitle;
  platform::Ptr<platform::ui::Text> buttonLabel;
  platform::Ptr<platform::ui::Image> buttonImage;
  // The image's sprite when the button was made; a record without its own sprite shows it.
  std::string defaultButtonImageSprite;

  // Raised with the button, before the action.
  platform::Event<IClickable&> OnClick;

  void AddOnClick(ClickHandler handler) override { OnClick += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { OnClick -= handler; }
  void Enable() override;
  void Disable() override;

  void Setup(const ActionButtonInfo& info, const std::string& labelText, std::function<void()> callback);
  void Reset();
  // Switches the engine button component itself on or off.
  void SetButtonEnabled(bool enabled);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetInteractable(bool interactable);
};

}  // namespace hollin
