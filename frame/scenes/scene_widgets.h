#pragma once
// Building blocks for the game's scenes: a canvas root, a full-screen panel, centred children, a centred
// row and a centred label.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class HorizontalLayoutGroup;
class Text;
}  // namespace platform::ui

namespace hollin {

struct SceneWidgets {
  // A root object with an overlay canvas drawn at `sortingOrder`.
  static platform::GameObject& CanvasRoot(std::string name, int sortingOrder);
  // A child that stretches over its parent, filled with `color`.
  static platform::GameObject& FullScreenPanel(platform::Transform& parent, std::string name,
                                               platform::Color color);
  // A UI child that stretches over its parent.
  static platform::GameObject& UiStretched(platform::Transform& parent, std::string name);
  // A UI child of `size` centred in its parent, `offset` from the centre.
  static platform::GameObject& Centred(platform::Transform& parent, std::string name, platform::Vector2 size,
                                       platform::Vector2 offset = {});
  // Makes `object` lay its children out in a row, centred, `spacing` apart, at their own sizes.
  static platform::ui::HorizontalLayoutGroup& Row(platform::GameObject& object, float spacing);
  // A centred child that lays its children out as a Row.
  static platform::ui::HorizontalLayoutGroup& CentredRow(platform::Transform& parent, std::string name,
                                                         platform::Vector2 size, platform::Vector2 offset,
                                                         float spacing);
  // A stretched, centred label.
  static platform::ui::Text& CentredLabel(platform::Transform& parent, std::string name, float fontSize);
};

}  // namespace hollin
