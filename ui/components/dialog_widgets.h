#pragma once
// Building blocks of the settings screen and its dialogs: a dimmed full-screen root with a panel, labels
// bound to a localization key, and labelled buttons of the UI look.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace hollin {

class LocalizedTextLink;

struct DialogWidgets {
  static constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
  static constexpr platform::Color DIM{0, 0, 0, 0.6f};

  // A canvas root that takes pointer input, drawn at `sortingOrder`, with a dimmed background.
  static platform::GameObject& DimmedRoot(std::string name, int sortingOrder);
  // A panel of the UI look centred in `parent`.
  static platform::GameObject& Panel(platform::Transform& parent, std::string name, platform::Vector2 size,
                                     platform::Vector2 offset = {});
  // A centred label; with a key it follows the player's language.
  static platform::ui::Text& Label(platform::Transform& parent, std::string name, platform::Vector2 size,
                                   platform::Vector2 offset, float fontSize, const std::string& key = {},
                                   platform::Color color = INK);
  // A button of the UI look with a label bound to `key` (none for an empty key).
  static platform::ui::Button& Button(platform::Transform& parent, std::string name, platform::Vector2 size,
                                      platform::Vector2 offset, const std::string& key, float fontSize = 44);
};

}  // namespace hollin
