/*
 * Carries out the vector operations that need a square root, trigonometry or several steps.
 * Several of them test squared lengths first and take the root only when a length must be divided
 * out. A direction too short to use gets a fixed answer instead of a division by nearly zero.
 */
#include "platform/engine/math/vector3.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector3::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
  float length = magnitude();
  if (length > 1e-5f) return *this / length;
  return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
  return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Returning the target itself avoids overshoot and a division by zero distance. A negative step
  // skips the second test and moves away from the target.
  if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // From the origin to (3, 4, 0) with step 2: distance 5, direction (0.6, 0.8, 0), result (1.2,
  // 1.6, 0).
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length lets onNormal have other lengths than 1: (2, 3, 0) onto (4, 0,
  // 0) is 8 / 16 of it, (2, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  float sqrLength = planeNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0;
  // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
  // NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
  return v;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The velocity lives with the caller, who passes the same variable on each step so that motion
// carries on smoothly.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x: x = 1 gives 1 / 2.715, about 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 originalTo = target;
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // When the gap was cut, the spring aims at this nearer point; originalTo keeps the real target
  // for the overshoot test.
  target = current - change;

  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;

  // Passed the original target: stop on it rather than swing back.
  if (Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace platform
