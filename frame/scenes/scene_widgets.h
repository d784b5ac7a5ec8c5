#pragma once
// Building blocks for the frame's own scenes (boot, error): a canvas root, a full-screen panel and a
// centred label.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Text;
}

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
  // A stretched, centred label.
  static platform::ui::Text& CentredLabel(platform::Transform& parent, std::string name, float fontSize);
};

}  // namespace hollin
