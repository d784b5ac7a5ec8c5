#pragma once
// Spins at a constant rate, degrees per second about each axis.

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace hollin {

class Rotate : public platform::SceneComponent {
 public:
  platform::Vector3 _speed;

 protected:
  void Update() override;
};

}  // namespace hollin
