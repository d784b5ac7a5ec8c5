#pragma once
// A target's answer to a hit, bound to its hit event in the scene: the running tweens of its transform
// jump to their end, then its scale punches by dooberScale over dooberScaleDuration seconds.

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class DooberPunchScaleAnimation : public platform::SceneComponent {
 public:
  platform::Vector3 dooberScale{0.1f, 0.1f, 0.1f};
  float dooberScaleDuration = 0.9f;

  void Do();
  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
