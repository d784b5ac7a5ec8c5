#pragma once
// An axis-aligned box given by its centre and half-size (extents). Faces count as inside.

#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector3.h"

namespace platform {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void set_size(Vector3 size) { extents = size * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max);

  // Grows to hold the point or box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& bounds);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);

  bool Intersects(const Bounds& other) const;
  bool Contains(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;  // the point itself when inside
  bool IntersectRay(const Ray& ray) const;
  // distance: where the ray enters the box; 0 when its origin is inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace platform
