#include "platform/engine/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace platform {
namespace {

glm::quat ToGlm(Quaternion q) {
  return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(Vector3 v) {
  return {v.x, v.y, v.z};
}

// The turn between the two is below float noise.
bool IsEqualUsingDot(float dot) {
  return dot > 1.0f - 1e-6f;
}

// Wraps degrees into [0, 360); rounding can land a tiny negative on exactly 360.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped = 0;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  glm::quat yaw = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
  glm::quat pitch = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
  glm::quat roll = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
  return FromGlm(yaw * pitch * roll);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return identity();
  return FromGlm(glm::angleAxis(angle * Mathf::Deg2Rad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  // Up along the view leaves the roll undefined: fall back to the shortest turn from +z.
  if (Vector3::Cross(up, f).sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  return FromGlm(glm::normalize(glm::quatLookAtLH(ToGlm(f), ToGlm(up))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  float dot = Vector3::Dot(a, b);
  if (dot >= 1.0f - 1e-6f) return identity();
  if (dot <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 axis = Vector3::Cross(a, b);
  return Quaternion(axis.x, axis.y, axis.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
  return FromGlm(glm::inverse(ToGlm(rotation)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
  return IsEqualUsingDot(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  // With R = Ry(yaw) · Rx(pitch) · Rz(roll): m12 = −sin(pitch), m02/m22 give yaw, m10/m11 give roll.
  glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
  auto at = [&m](int row, int col) { return m[col][row]; };  // glm is column-major
  float sinPitch = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(at(0, 2), at(2, 2));
    roll = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis, so put it all in yaw.
    yaw = std::atan2(-at(2, 0), at(0, 0));
    roll = 0;
  }
  return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
          WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length < Mathf::Epsilon) return identity();
  return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
  glm::vec3 r = ToGlm(rotation) * ToGlm(point);
  return {r.x, r.y, r.z};
}

bool operator==(Quaternion a, Quaternion b) {
  return IsEqualUsingDot(Quaternion::Dot(a, b));
}

}  // namespace platform
