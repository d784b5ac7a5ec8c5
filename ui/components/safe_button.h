#pragma once
// Stops a button after a set number of clicks: maxClicks -1 never stops it, 0 leaves it not
// interactable from the start. The button is `buttonComponent`, or the button on this object looked up
// at every use; without either it does nothing.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class SafeButton : public platform::SceneComponent {
 public:
  int maxClicks = -1;
  int clicks = 0;
  platform::Ptr<platform::ui::Button> buttonComponent;

  // True while clicks are left; otherwise switches the button off and answers false.
  bool CanBeInteractable();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::ui::Button* button() const;
  void OnClicked();
};

}  // namespace hollin
