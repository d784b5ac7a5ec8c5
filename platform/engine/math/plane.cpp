/*
 * Builds planes from a normal or three points and solves for where a ray meets them.
 */
#include "platform/engine/math/plane.h"

namespace platform {

// normal is declared before distance, so it is already unit length when the dot product reads it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction(), normal);
  float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0;
    return false;
  }
  // From (0, 5, 0) straight down to the plane y = 0: -5 / -1 = 5.
  enter = toPlane / along;
  return enter > 0;
}

}  // namespace platform
