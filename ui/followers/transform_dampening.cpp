/*
 * Eases an object towards a target's pose, or jumps straight to it through Force. Apply starts
 * from the live transform each time and carries only the velocities and the speed factor from one
 * call to the next.
 */
#include "ui/followers/transform_dampening.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"

namespace hollin {

namespace {
// A speed factor starting at 0 would make the smoothing time infinite.
constexpr float LEAST_SPEED_FACTOR = 1e-4f;
}  // namespace

void TransformDampening::Force() {
  if (target) transform().SetPositionAndRotation(target->position(), target->rotation());
}

void TransformDampening::Apply(float frameTime) {
  if (!target) return;
  currentSpeedFactor =
      platform::Mathf::SmoothDamp(currentSpeedFactor, speedFactor, currentSnapSpeedSmoothVelocity,
                                  speedFactorSmoothTime, INFINITY, frameTime);
  // With timeScale 0.5 and a speed factor of 2 the smoothing time is 0.25, so a higher factor
  // follows faster.
  const float smoothing =
      timeScale / (enableSpeedFactor ? std::max(currentSpeedFactor, LEAST_SPEED_FACTOR) : 1.0f);
  if (!std::isfinite(smoothing) || !(smoothing > 0)) return;

  const platform::Vector3 forward = platform::Vector3::SmoothDamp(
      transform().forward(), target->forward(), forwardVelocity, smoothing, INFINITY, frameTime);
  const platform::Vector3 smoothed = platform::Vector3::SmoothDamp(
      transform().position(), target->position(), positionVelocity, smoothing, INFINITY, frameTime);
  const platform::Vector3 to = target->position();
  // All three axes are damped before this choice, so positionVelocity keeps being updated even for
  // an axis that is copied.
  const platform::Vector3 position{smoothPositionX ? smoothed.x : to.x, smoothPositionY ? smoothed.y : to.y,
                                   smoothPositionZ ? smoothed.z : to.z};
  transform().SetPositionAndRotation(position, platform::Quaternion::LookRotation(forward, target->up()));
}

}  // namespace hollin
