#pragma once
// Raises template-wired events at the moments of its object's life: when it is created, when it starts,
// each time it is enabled, and when the particle system on the same object stops. Each event only when
// something listens.

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"
#include "platform/particles/particle_system_stopped_handler.h"

namespace hollin {

class SetBehaviourState final : public platform::SceneComponent,
                                public platform::particles::IParticleSystemStoppedHandler {
 public:
  platform::Event<> onCreation;
  platform::Event<> onStart;
  platform::Event<> onEnable;
  platform::Event<> onParticleSystemStop;

  void OnParticleSystemStopped() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace hollin
