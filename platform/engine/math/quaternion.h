#pragma once
// A rotation as a unit quaternion. Angles are degrees; positive turns are clockwise seen along the axis
// (left-handed), so a quarter turn about +y takes +z to +x.

#include "platform/engine/math/vector3.h"

namespace platform {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // Rolls about z, then pitches about x, then yaws about y (rotation = yaw * pitch * roll).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Local +z looks along forward, local +y leans towards up. Identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to [0, 1], shortest way
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  static Quaternion Inverse(Quaternion rotation);
  static float Angle(Quaternion a, Quaternion b);  // degrees between the two orientations
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;  // identity when degenerate
  void Normalize() { *this = normalized(); }
};

Quaternion operator*(Quaternion a, Quaternion b);  // applies b first, then a
Vector3 operator*(Quaternion rotation, Vector3 point);
// Equal within float noise: dot above 1 − 1e-6 (so q and −q, the same turn, compare unequal).
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) {
  return !(a == b);
}

}  // namespace platform
