#pragma once
// A half-line from origin along a unit direction.

#include "platform/engine/math/vector3.h"

namespace platform {

struct Ray {
  Vector3 origin;

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction_(direction.normalized()) {}

  Vector3 direction() const { return direction_; }
  void set_direction(Vector3 direction) { direction_ = direction.normalized(); }  // kept unit length

  Vector3 GetPoint(float distance) const { return origin + direction_ * distance; }

 private:
  Vector3 direction_ = Vector3::forward();
};

}  // namespace platform
