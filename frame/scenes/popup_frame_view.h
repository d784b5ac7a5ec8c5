#pragma once
// The frame around a popup's content; its title label is optional.

#include <string>

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class PopupFrameView final : public platform::SceneComponent {
 public:
  // Wired by the scene builder; may be absent.
  platform::ui::Text* label = nullptr;

  // Writes the label when there is one.
  void SetLabel(std::string text);
};

}  // namespace hollin
