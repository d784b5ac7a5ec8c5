/*
 * Supplies the length-based operations and the clamped blend, with w taking part like the other
 * three components.
 */
#include "platform/engine/math/vector4.h"

#include <cmath>

namespace platform {

float Vector4::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
  float length = magnitude();
  if (length > 1e-5f) return *this / length;
  return zero();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

}  // namespace platform
