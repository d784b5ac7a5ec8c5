#pragma once
// Float helpers with the engine's conventions (angles in degrees, clamped lerps, banker's rounding).

#include <limits>

#include "platform/engine/time.h"

namespace platform {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), as the engine defines it; not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);

  static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
  static float LerpUnclamped(float a, float b, float t);
  static float InverseLerp(float a, float b, float value);  // clamped; 0 when a == b
  static float LerpAngle(float a, float b, float t);        // the short way round
  static float DeltaAngle(float current, float target);     // in (-180, 180]

  static float Repeat(float t, float length);    // wraps into [0, length)
  static float PingPong(float t, float length);  // bounces between 0 and length
  static float MoveTowards(float current, float target, float maxDelta);
  static float Sign(float f);  // 1 for zero and positive, -1 for negative

  // |a − b| below a millionth of the larger magnitude, or below 8 × Epsilon near zero.
  static bool Approximately(float a, float b);

  // Halves go to the even neighbour. Out-of-range values saturate; NaN gives 0.
  static int RoundToInt(float f);

  // Critically damped spring towards target; updates currentVelocity. Never overshoots target.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity, float deltaTime = Time::deltaTime);
};

}  // namespace platform
