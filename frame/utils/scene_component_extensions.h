#pragma once
// Small conveniences on scene components and transforms.

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"

namespace platform {
class Component;
class Transform;
namespace render {
class Camera;
}
}  // namespace platform

namespace hollin {

class SceneComponentExtensions {
 public:
  // Destroys every child object (see ObjectExtensionMethods::ClearHierarchy).
  static void Clear(platform::Transform& transform);
  static void Clear(const platform::Component& component);

  // Activates or deactivates the object that carries the component.
  static void SetActive(const platform::Component& component, bool active);

  // A UI rectangle already lives in screen space: its world position unchanged. Anything else: the
  // camera's screen projection of its world position.
  static platform::Vector3 GetScreenPosition(const platform::Transform& transform,
                                             const platform::render::Camera& camera);

  // The screen rectangle covering a world box as the camera sees it: its eight corners projected, y
  // flipped to run down from the top (screen height − y), spanning their minimum and maximum.
  static platform::Rect Find2dBounds(const platform::Bounds& worldBounds,
                                     const platform::render::Camera& camera);
};

}  // namespace hollin
