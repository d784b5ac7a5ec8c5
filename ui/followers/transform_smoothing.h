#pragma once
// Follows a target with two PID controllers, one on the forward axis and one on the position. Each
// application runs the controllers in steps of at most maxCalculationTimeStep over frame time ×
// timeScale, at most maxCatchupCalculations of them; time beyond those is dropped. With the speed factor
// on, the controllers' gain follows the smoothed speed factor. A controller output that is not finite
// counts as zero. Without a target it does nothing.

#include "frame/utils/pid3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "ui/followers/a_transform_modifier.h"

namespace hollin {

struct TransformSmoothingSettings {
  float TimeScale = 0;
  bool EnableSpeedFactor = false;
  float SpeedFactor = 0;
  float SpeedFactorSmoothTime = 0;
  Pid3 PidFwAxis;
  Pid3 PidPos;
};

class TransformSmoothing : public ATransformModifier {
 public:
  float maxCalculationTimeStep = 0.02f;
  int maxCatchupCalculations = 5;
  float timeScale = 0;
  bool enableSpeedFactor = false;
  float speedFactor = 0;
  float speedFactorSmoothTime = 0;
  Pid3 pidFwAxis{1, 0.2f, 0.2f, 0};
  Pid3 pidPos{1, 0.2f, 0.2f, 0};
  platform::Ptr<platform::Transform> target;
  float currentSpeedFactor = 0;
  float currentSnapSpeedSmoothVelocity = 0;

  platform::Transform* Target() const { return target.get(); }
  void SetTarget(platform::Transform* value) { target = value; }
  void SetSpeedFactor(float value) override { speedFactor = value; }
  void ApplySettings(const TransformSmoothingSettings& settings);
  TransformSmoothingSettings GetSettings() const;
  // Snaps to the target and clears both controllers.
  void Force() override;

 protected:
  void Apply(float frameTime) override;
};

}  // namespace hollin
