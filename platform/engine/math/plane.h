#pragma once
// An infinite plane: points p with Dot(normal, p) + distance == 0. normal is unit length.

#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector3.h"

namespace platform {

struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0;

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  Plane(Vector3 a, Vector3 b, Vector3 c);  // through three points, clockwise seen from the normal's side

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }

  // True when the ray meets the plane ahead of its origin; enter is the distance along the ray
  // (negative when the plane lies behind, 0 when the ray runs parallel to it).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace platform
