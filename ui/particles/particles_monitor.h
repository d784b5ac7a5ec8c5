#pragma once
// Watches a particle system for the deaths of single particles, by their random seeds. Every frame
// while it has a system: onUpdate, then onParticleDeath for each particle gone since the last frame
// (in the order they were emitted), then onAllParticlesDead when the last one went. A system that
// never had particles reports nothing.
//
// Its owner resets it, enables it and adds its actions before emitting, and resets and disables it
// when done. An action may reset the monitor; the rest of that frame's reports are then dropped.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/particles/particle_system.h"

namespace hollin {

class ParticlesMonitor : public platform::SceneComponent {
 public:
  std::function<void(uint32_t seed)> onParticleDeath;
  std::function<void()> onAllParticlesDead;
  std::function<void()> onUpdate;
  platform::Ptr<platform::particles::ParticleSystem> pfx;

  // Drops the three actions and forgets every seed.
  void Reset();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Update() override;

 private:
  std::vector<platform::particles::Particle> particles_;
  // In emission order.
  std::vector<uint32_t> previouslyAliveSeeds_;
  std::vector<uint32_t> aliveSeeds_;
  std::vector<uint32_t> died_;
  // Sorted copy of aliveSeeds_ for the lookups.
  std::vector<uint32_t> aliveSorted_;
  uint64_t resets_ = 0;
};

}  // namespace hollin
