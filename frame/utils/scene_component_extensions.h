#pragma once
// Small conveniences on scene components and transforms.

#include <optional>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"

namespace platform {
class Component;
class GameObject;
class Transform;
namespace render {
class Camera;
}
}  // namespace platform

namespace hollin {

// A component that knows the world box it covers on screen: the tutorial's clickables take precedence
// over an object's renderer, the renderer over other sources.
class IWorldBoundsSource {
 public:
  virtual ~IWorldBoundsSource() = default;
  virtual platform::Bounds WorldBounds() const = 0;
  virtual bool IsTutorialClickable() const { return false; }
};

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
  // The object's screen rectangle: a tutorial clickable's bounds, else its renderer's, else another bounds
  // source's, projected as above; with none, a UI rectangle's own (local) rectangle unchanged; otherwise
  // none.
  static std::optional<platform::Rect> Find2dBounds(const platform::GameObject& object,
                                                    const platform::render::Camera& camera);
};

}  // namespace hollin
