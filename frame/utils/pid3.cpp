/*
 * Derives the output from the clamped error, its running integral and its change since the last
 * call; these persist between Update calls until Reset.
 */
#include "frame/utils/pid3.h"

#include "platform/engine/application.h"

namespace hollin {

using platform::Vector3;

Pid3::Pid3(float k, float kp, float ki, float kd) : k(k), kp(kp), ki(ki), kd(kd) {}

void Pid3::Reset() {
  integral = Vector3::zero();
  lastError = Vector3::zero();
  output = Vector3::zero();
}

Vector3 Pid3::Update(Vector3 current, Vector3 target, float step) {
  // The negated test also catches a NaN step.
  if (!(step > 0)) return output;
  Vector3 error = target - current;
  if (enableProportionalVelocityControl) {
    // A limit of 5 with a step of 0.02 caps the error's length at 0.1.
    error = Vector3::ClampMagnitude(error, proportionalVelocityLimit * step);
  }
  integral += error * step;
  Vector3 derivative = (error - lastError) / step;
  lastError = error;
  int targetFrameRate = platform::Application::targetFrameRate;
  float frameRate = targetFrameRate < 1 ? 60.0f : static_cast<float>(targetFrameRate);
  // At 60 frames per second, k of 1 and a step of 1/60, the scale is 1.
  float scale = frameRate * k * step;
  output = error * scale * kp + integral * scale * ki + derivative * scale * kd;
  return output;
}

}  // namespace hollin
