#pragma once
// A follower that moves its object after a target, driven by the world camera: it changes the follow
// speed and snaps. It applies itself once per frame in the engine phase its updateMode names, with that
// phase's frame time (a fixed step's in FixedStep).

#include "platform/engine/scene_component.h"

namespace hollin {

enum class UpdateMode { EveryFrame = 0, FixedStep = 1, LateUpdate = 2 };

class ATransformModifier : public platform::SceneComponent {
 public:
  UpdateMode updateMode = UpdateMode::EveryFrame;

  virtual void SetSpeedFactor(float value) = 0;
  virtual void Force() = 0;

 protected:
  virtual void Apply(float frameTime) = 0;

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};

}  // namespace hollin
