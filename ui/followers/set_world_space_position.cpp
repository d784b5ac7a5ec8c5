/*
 * Rebuilds the whole world position from the local position stored in Awake, so later local moves
 * are overwritten.
 */
#include "ui/followers/set_world_space_position.h"

namespace hollin {

void SetWorldSpacePosition::LateUpdate() {
  const platform::Transform* parent = transform().parent();
  const platform::Vector3 world =
      parent ? parent->TransformPoint(initialLocalPosition) : initialLocalPosition;
  transform().set_position({world.x, verticalPosition, world.z});
}

}  // namespace hollin
