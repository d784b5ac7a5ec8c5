#pragma once
// A text badge on a button: shown with a message, hidden when there is none.

#include <string_view>

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class BadgeView : public platform::SceneComponent {
 public:
  // Wired by the scene builder.
  platform::ui::Text* label = nullptr;

  // An empty message hides the badge; otherwise the label shows it and the badge is activated.
  void Show(std::string_view localizedMessage);
  // Empties the label and deactivates the badge.
  void Hide();

 private:
  void SetLabel(std::string_view text);
};

}  // namespace hollin
