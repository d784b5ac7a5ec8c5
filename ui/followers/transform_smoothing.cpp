/*
 * Drives an object towards a target by running two PID controllers in short steps, and moves the
 * tuning in and out as one struct. The controllers live on between frames, which is why Force
 * resets them along with the pose.
 */
#include "ui/followers/transform_smoothing.h"

#include <cmath>
#include <limits>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"

namespace hollin {

namespace {

// One component that is not finite discards the whole vector, so that step adds nothing instead of
// spreading the bad value into the pose.
platform::Vector3 FiniteOrZero(platform::Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : platform::Vector3::zero();
}

}  // namespace

// The step limits and the target are not part of the settings and stay as they are.
void TransformSmoothing::ApplySettings(const TransformSmoothingSettings& settings) {
  timeScale = settings.TimeScale;
  enableSpeedFactor = settings.EnableSpeedFactor;
  speedFactor = settings.SpeedFactor;
  speedFactorSmoothTime = settings.SpeedFactorSmoothTime;
  pidFwAxis = settings.PidFwAxis;
  pidPos = settings.PidPos;
}

TransformSmoothingSettings TransformSmoothing::GetSettings() const {
  return {timeScale, enableSpeedFactor, speedFactor, speedFactorSmoothTime, pidFwAxis, pidPos};
}

void TransformSmoothing::Force() {
  if (target) transform().SetPositionAndRotation(target->position(), target->rotation());
  pidFwAxis.Reset();
  pidPos.Reset();
}

void TransformSmoothing::Apply(float frameTime) {
  if (!target) return;
  currentSpeedFactor =
      platform::Mathf::SmoothDamp(currentSpeedFactor, speedFactor, currentSnapSpeedSmoothVelocity,
                                  speedFactorSmoothTime, INFINITY, frameTime);
  const float gain = enableSpeedFactor ? currentSpeedFactor : 1;
  pidFwAxis.K(gain);
  pidPos.K(gain);

  float remaining = frameTime * timeScale;
  platform::Vector3 forward = transform().forward();
  platform::Vector3 position = transform().position();
  const platform::Vector3 targetForward = target->forward();
  const platform::Vector3 targetPosition = target->position();
  // With the default limits, 0.05 s runs as steps of 0.02, 0.02 and 0.01, while 0.2 s stops after
  // five steps with 0.1 s covered. A timeScale of 0 runs no step.
  for (int steps = 0; remaining > std::numeric_limits<float>::min() && steps < maxCatchupCalculations;
       ++steps) {
    const float step = std::min(remaining, maxCalculationTimeStep);
    forward = forward + FiniteOrZero(pidFwAxis.Update(forward, targetForward, step));
    position = position + FiniteOrZero(pidPos.Update(position, targetPosition, step));
    remaining -= step;
  }
  transform().SetPositionAndRotation(position,
                                     platform::Quaternion::LookRotation(forward, platform::Vector3::up()));
}

}  // namespace hollin
