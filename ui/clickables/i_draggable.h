#pragma once
// The drag side of a control: what to show while it is dragged, and the object it belongs to.

#include <string>

namespace platform {
class GameObject;
}

namespace hollin {

class IDraggable {
 public:
  virtual ~IDraggable() = default;
  // A sprite id; empty for none.
  virtual const std::string& Sprite() const = 0;
  virtual platform::GameObject& GetGameObject() const = 0;
};

}  // namespace hollin
