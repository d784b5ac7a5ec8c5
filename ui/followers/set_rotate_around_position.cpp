/*
 * Orbits a target by deriving the position afresh from total game time each frame, so no rounding
 * error builds up between frames.
 */
#include "ui/followers/set_rotate_around_position.h"

#include "platform/engine/math/quaternion.h"
#include "platform/engine/time.h"

namespace hollin {

void SetRotateAroundPosition::Update() {
  if (!target) return;
  const platform::Quaternion turn =
      platform::Quaternion::AngleAxis(platform::Time::time * degreesPerSecond, axis);
  transform().set_position(target->position() + turn * (normalizedOffset.normalized() * distanceFromTarget));
}

}  // namespace hollin
