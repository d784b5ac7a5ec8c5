#pragma once
// What the UI needs of the camera that shows a world-space canvas: its two screen mappings. The game
// fills it from its render camera, so the canvas does not depend on how cameras are drawn.

#include <functional>

#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace platform::ui {

struct EventCamera {
  // Screen point (pixels, origin bottom-left) to a ray into the world.
  std::function<Ray(Vector2 screen)> screenPointToRay;
  // World point to screen pixels; z is the distance in front of the camera.
  std::function<Vector3(Vector3 world)> worldToScreenPoint;

  explicit operator bool() const { return screenPointToRay && worldToScreenPoint; }
};

}  // namespace platform::ui
