#pragma once
// Screen-space questions about UI rectangles. Without a camera (overlay canvases) world units are screen
// pixels; with one, the point is cast as a ray onto the rectangle's plane.

#include "platform/canvas/rect_transform.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/render/camera.h"

namespace platform::ui {

struct RectTransformUtility {
  // False when the ray misses the rectangle's plane (parallel to it, or behind the camera).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const render::Camera* camera, Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const render::Camera* camera, Vector3& world);
  static Vector2 WorldToScreenPoint(const render::Camera* camera, Vector3 world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                           const render::Camera* camera);
};

}  // namespace platform::ui
