/*
 * Overwrites the world rotation with rotationEuler in LateUpdate, so turns made in Update do not
 * last.
 */
#include "ui/followers/set_world_space_rotation.h"

#include "platform/engine/math/quaternion.h"

namespace hollin {

void SetWorldSpaceRotation::LateUpdate() {
  transform().set_rotation(platform::Quaternion::Euler(rotationEuler));
}

}  // namespace hollin
