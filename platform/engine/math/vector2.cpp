/*
 * The Vector2 operations that need square roots, trigonometry or clamping. Lengths derive from
 * sqrMagnitude, and several methods compare squared lengths first so that the root is taken only
 * when needed. SmoothDamp alone carries state between calls, through the caller's currentVelocity.
 */
#include "platform/engine/math/vector2.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector2::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
  float length = magnitude();
  // The threshold avoids dividing by zero or magnifying noise in a tiny vector.
  if (length > 1e-5f) return *this / length;
  return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
  return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Squaring loses the sign, so a negative step is excluded here and moves away from target
  // instead. The zero test also protects the division below.
  if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

// The 2D cross product supplies the sign: right to up gives 1 and so +90. A cross product of zero
// counts as positive, so opposite vectors give +180.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
  return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector2 originalTo = target;
  // Limits the whole offset rather than each axis, so the speed cap keeps the direction of travel.
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector2 output = target + (change + temp) * exp;

  // Passed the original target: stop on it rather than swing back.
  if (Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace platform
