#pragma once
// The puff of dust a site throws up as it appears (the "DustPuff" spawn names its template
// "DustPuffEffect"): one burst of short-lived, dusty particles from the spawn point as it starts, and
// the object removes itself once the last particle has died, so repeated plays leave nothing behind.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_stopped_handler.h"

namespace hollin {

class DustPuffEffect final : public platform::SceneComponent,
                             public platform::particles::IParticleSystemStoppedHandler {
 public:
  static constexpr const char* PREFAB = "DustPuffEffect";

  platform::Ptr<platform::particles::ParticleSystem> pfx;
  int burstCount = 12;

  void OnParticleSystemStopped() override;

 protected:
  void Start() override;
};

}  // namespace hollin
