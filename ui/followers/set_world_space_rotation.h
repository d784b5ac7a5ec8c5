#pragma once
// Holds a world rotation every late update.

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace hollin {

class SetWorldSpaceRotation : public platform::SceneComponent {
 public:
  platform::Vector3 rotationEuler;

 protected:
  void LateUpdate() override;
};

}  // namespace hollin
