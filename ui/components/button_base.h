#pragma once
// Base of the game's button components: the label, the image and the clickable they drive.

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;

class ButtonBase : public platform::SceneComponent {
 public:
  // Wired by the scene builder.
  platform::ui::Text* buttonLabel = nullptr;
  platform::ui::Image* buttonImage = nullptr;
  ClickableButton* clickable = nullptr;

  ClickableButton* Clickable() const { return clickable; }
};

}  // namespace hollin
