#pragma once
// A three-axis PID controller, used to smooth moving transforms. A plain value record.

#include "platform/engine/math/vector3.h"

namespace hollin {

struct Pid3 {
  float k = 0;  // overall gain
  float kp = 0;
  float ki = 0;
  float kd = 0;
  bool enableProportionalVelocityControl = false;
  float proportionalVelocityLimit = 0;
  platform::Vector3 integral;
  platform::Vector3 lastError;
  platform::Vector3 output;

  Pid3() = default;
  // Zero state, velocity control off, limit 0.
  Pid3(float k, float kp, float ki, float kd);

  void K(float value) { k = value; }
  void Reset();

  // One step of `step` seconds towards target. The gains are scaled by the engine's target frame rate
  // (60 when it is below 1) times k times step. A step of zero or less leaves the state alone and
  // returns the last output, since the derivative would divide by it.
  platform::Vector3 Update(platform::Vector3 current, platform::Vector3 target, float step);
};

}  // namespace hollin
