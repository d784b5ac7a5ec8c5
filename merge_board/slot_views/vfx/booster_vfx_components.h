#pragma once
// The bursts on a booster's own slot. Each restarts its burst on the frame after it starts: its particles
// when the template has them, and the template's shape animations (a yellow ring for the energy booster,
// a blue flash for the transform booster); the electricity burst then raises its template's event.

#include "merge_board/slot_views/vfx/a_vfx_component.h"
#include "platform/engine/event.h"
#include "platform/particles/particle_system.h"

namespace hollin {

class EnergyBoosterVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotEnergyBoosterVfxComponent";

  // The template's particles, or none.
  platform::Ptr<platform::particles::ParticleSystem> rootPfx;
  VfxAnimations shapeAnimations;

  void StartVfx() override;
  void StopVfx() override;
};

class ElectricityBoosterVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotElectricityBoosterVfxComponent";

  // The template's particles, or none.
  platform::Ptr<platform::particles::ParticleSystem> rootPfx;
  VfxAnimations shapeAnimations;
  platform::Event<> onPlayElectricityAnimation;

  void StartVfx() override;
  void StopVfx() override;
};

}  // namespace hollin
