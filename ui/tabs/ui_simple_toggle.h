#pragma once
// A button that flips between two sprites: each click while the component is enabled flips isToggle and
// shows pressedSprite when it became true, defaultSprite when it became false.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace hollin {

class UISimpleToggle : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> button;
  platform::Ptr<platform::ui::Image> image;
  std::string pressedSprite;
  std::string defaultSprite;
  bool isToggle = false;

 protected:
  void Awake() override { isToggle = false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClicked();
};

}  // namespace hollin
