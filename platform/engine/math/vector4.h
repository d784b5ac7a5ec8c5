/*
 * Holds four floats and treats w as an ordinary component in sums, lengths, dot products and
 * equality. Values flow in from and out to Vector2 and Vector3 through implicit conversions that
 * fill missing components with zero or drop the extra ones.
 */
#pragma once
// A 4D vector of floats (homogeneous points, matrix rows and columns).

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace platform {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w = 0) : x(x), y(y), z(z), w(w) {}
  // In homogeneous coordinates w = 0 is a direction, which a translation leaves alone. For a point
  // the caller must set w to 1.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}  // converts implicitly, w = 0
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0), w(0) {}
  // Nothing is divided by w, so a caller with a projected point must do that first: (2, 4, 6, 2)
  // becomes (2, 4, 6), not (1, 2, 3).
  constexpr operator Vector3() const { return {x, y, z}; }  // drops w
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;  // zero when shorter than 1e-5

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to [0, 1]
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
  return v * s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// w counts too: (1, 2, 3, 0) and (1, 2, 3, 1) differ although both convert to the same Vector3.
constexpr bool operator==(Vector4 a, Vector4 b) {
  return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
  return !(a == b);
}

}  // namespace platform
