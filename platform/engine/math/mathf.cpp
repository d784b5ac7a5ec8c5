/*
 * Scalar maths for clamping, interpolation, wrapping, rounding and smoothing. The angle helpers
 * and PingPong build on Repeat, and the clamped interpolators on Clamp01. Nothing is stored
 * between calls; SmoothDamp keeps its state in the caller's currentVelocity.
 */
#include "platform/engine/math/mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Wraps the difference first, then maps the upper half to negative turns: from 10 to 350 wraps to
// 340 and returns -20.
float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// Floor rounds down, so negative input wraps upwards: -30 with length 360 gives 330. The clamp
// absorbs rounding error at either end.
float Mathf::Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a cycle of twice the length around its middle: t = 4 with length 3 gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Snaps to target once it is within maxDelta, which prevents overshoot. A negative maxDelta moves
// away from target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::Sign(float f) {
  return f >= 0.0f ? 1.0f : -1.0f;
}

bool Mathf::Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int Mathf::RoundToInt(float f) {
  if (std::isnan(f)) return 0;
  // Working in double represents INT_MAX exactly, so the saturation tests below run before an
  // out-of-range cast could happen. 2.5 stays at 2 because its floor is even, while 3.5 goes to 4.
  double floor = std::floor(static_cast<double>(f));
  double rest = static_cast<double>(f) - floor;
  double rounded = floor;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Polynomial approximation of e^-x, the decay over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // target is moved below when the speed limit bites, so the arrival test needs the caller's
  // value.
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Arrived or passed the original target: stop there rather than swing back.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

}  // namespace platform
