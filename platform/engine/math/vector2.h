/*
 * Provides a small value type for 2D positions, directions and sizes, with its arithmetic. Simple
 * component arithmetic is defined here as constexpr and can run at compile time; operations
 * needing roots, trigonometry or clamping are only declared. The static functions return new
 * vectors, while Normalize and the compound operators change the object in place.
 */
#pragma once
// A 2D vector of floats; equality is approximate (squared difference below 1e-10).

#include "platform/engine/math/mathf.h"
#include "platform/engine/time.h"

namespace platform {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;  // zero when shorter than 1e-5
  // A vector too short to normalise becomes zero, so the result is not guaranteed to have length
  // 1.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
  // t outside 0..1 extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Multiplies axis by axis: (2, 3) and (4, 5) give (8, 15).
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Angle(Vector2 from, Vector2 to);        // unsigned, degrees
  static float SignedAngle(Vector2 from, Vector2 to);  // positive counter-clockwise
  // Shortens v to maxLength keeping its direction; a vector already within the limit comes back
  // unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  // Keep currentVelocity between calls and pass the same variable each time, since it is both read
  // and updated. The default deltaTime is evaluated anew at each call.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity, float deltaTime = Time::deltaTime);

  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
  return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
  return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
  return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
  return {v.x / s, v.y / s};
}
// Compares by distance, about 1e-5, so it is not transitive: a can equal b and b equal c while a
// and c differ. A vector containing NaN is unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) {
  return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
  return !(a == b);
}

}  // namespace platform
