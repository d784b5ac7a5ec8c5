#pragma once
// Circles a target every frame: the offset, normalised and scaled to distanceFromTarget, turned by game
// time × degreesPerSecond about `axis`. Without a target the object stays where it is.

#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace hollin {

class SetRotateAroundPosition : public platform::SceneComponent {
 public:
  platform::Ptr<platform::Transform> target;
  platform::Vector3 axis = platform::Vector3::up();
  platform::Vector3 normalizedOffset{1, 1, 0};
  float distanceFromTarget = 50;
  float degreesPerSecond = 60;

 protected:
  void Update() override;
};

}  // namespace hollin
