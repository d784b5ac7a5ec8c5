/*
 * Answers where a screen point falls on a UI rectangle, and where a world point falls on the
 * screen. The containment test calls the local conversion, which calls the world conversion, so
 * the plane intersection is written once and a miss travels up as false. Nothing is stored between
 * calls.
 */
#include "platform/canvas/rect_transform_utility.h"

#include <cmath>

#include "platform/engine/math/ray.h"

namespace platform::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const render::Camera* camera, Vector3& world) {
  const bool withCamera = camera != nullptr;
  Ray ray = withCamera ? camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0))
                       : Ray(Vector3(screen.x, screen.y, 0), Vector3::forward());
  // Either side of the rectangle would serve: the normal's sign occurs above and below the
  // division, so it cancels.
  Vector3 normal = rect.rotation() * Vector3::back();
  float facing = Vector3::Dot(ray.direction(), normal);
  if (std::fabs(facing) < 1e-6f) return false;
  // From an origin at z 0 looking forward at an unrotated rectangle at z 5, facing is -1 and the
  // dot product -5, so the distance is 5.
  float distance = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
  // An overlay canvas may sit at any depth; a camera only sees what lies in front of it.
  if (withCamera && distance < 0) return false;
  world = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const render::Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  Vector3 point = rect.InverseTransformPoint(world);
  local = Vector2(point.x, point.y);
  return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const render::Camera* camera, Vector3 world) {
  if (camera) {
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  return {world.x, world.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const render::Camera* camera) {
  Vector2 local;
  // The order matters: local is filled in only when the conversion succeeds.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace platform::ui
