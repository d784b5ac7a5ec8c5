#pragma once
// Follows a target with springs: the position (axis by axis, or copied where smoothing is off) and the
// forward axis are smooth-damped with the smoothing time timeScale, divided by the smoothed speed factor
// when that is on (never by less than 1e-4). A smoothing time that is not a positive number leaves the
// object where it is for that frame. Without a target it does nothing.

#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "ui/followers/a_transform_modifier.h"

namespace hollin {

class TransformDampening : public ATransformModifier {
 public:
  float timeScale = 1;
  bool enableSpeedFactor = false;
  float speedFactor = 0;
  float speedFactorSmoothTime = 0;
  bool smoothPositionX = true;
  bool smoothPositionY = true;
  bool smoothPositionZ = true;
  platform::Ptr<platform::Transform> target;
  platform::Vector3 forwardVelocity;
  platform::Vector3 positionVelocity;
  float currentSpeedFactor = 0;
  float currentSnapSpeedSmoothVelocity = 0;

  platform::Transform* Target() const { return target.get(); }
  void SetTarget(platform::Transform* value) { target = value; }
  void SetSpeedFactor(float value) override { speedFactor = value; }
  void Force() override;

 protected:
  void Apply(float frameTime) override;
};

}  // namespace hollin
