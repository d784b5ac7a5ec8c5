/*
 * Builds the two booster templates and plays their bursts. StartVfx only schedules RestartBurst,
 * which the base class's Update runs a frame later; StopVfx drops that pending call and clears
 * what is already playing. Both components share the same two burst helpers, and the particle
 * system is optional in each.
 */
#include "merge_board/slot_views/vfx/booster_vfx_components.h"

#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/slot_views/vfx/vfx_templates.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

// A plain tinted square: the blue flash over the booster's slot.
constexpr const char* ELECTRICITY_FLASH = "";

platform::GameObject& BuildEnergyBoosterVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<EnergyBoosterVfxComponent>(parent, config.energyBoosterDuration);
  AddGrowingFadingShape(*vfx.root, SELECTION_SHAPE, config.energyBoosterColor, {0, 0}, {1, 1}, 0.4f,
                        config.energyBoosterToScale, config.energyBoosterDuration, vfx.shapeAnimations);
  // Starts the template with its shape hidden. The root is shown at spawn but the burst restarts a
  // frame later, so the shape would otherwise be visible before its animation runs.
  RewindVfxAnimations(vfx.shapeAnimations, true);
  return vfx.gameObject();
}

platform::GameObject& BuildElectricityBoosterVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<ElectricityBoosterVfxComponent>(parent, config.electricityBoosterDuration);
  // The flash grows from 0.9 to 1.3 of its size over the effect's whole duration.
  AddGrowingFadingShape(*vfx.root, ELECTRICITY_FLASH, config.electricityBoosterColor, {0, 0}, {1, 1}, 0.9f,
                        1.3f, config.electricityBoosterDuration, vfx.shapeAnimations);
  RewindVfxAnimations(vfx.shapeAnimations, true);
  return vfx.gameObject();
}

using Particles = platform::Ptr<platform::particles::ParticleSystem>;

void RestartBurst(const Particles& rootPfx, const VfxAnimations& shapes) {
  // Back to the start of its cycle, with its children: the burst plays again from its first particle.
  if (platform::particles::ParticleSystem* particles = rootPfx.get()) particles->Simulate(0, true, true);
  RestartVfxAnimations(shapes);
}

// Clears the particles already out as well as stopping new ones, and hides the shapes, so nothing
// lingers although the root itself is left as it is.
void ClearBurst(const Particles& rootPfx, const VfxAnimations& shapes) {
  if (platform::particles::ParticleSystem* particles = rootPfx.get())
    particles->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
  RewindVfxAnimations(shapes, true);
}

PLATFORM_PREFAB(EnergyBoosterVfxComponent::TEMPLATE, &BuildEnergyBoosterVfx);
PLATFORM_PREFAB(ElectricityBoosterVfxComponent::TEMPLATE, &BuildElectricityBoosterVfx);

}  // namespace

void EnergyBoosterVfxComponent::StartVfx() {
  // Capturing this is enough here: the action is stored in this component and run by its own
  // Update.
  RunNextFrame([this] { RestartBurst(rootPfx, shapeAnimations); });
}

void EnergyBoosterVfxComponent::StopVfx() {
  // Without this, an effect stopped in the frame it started would still play its burst in the next
  // one.
  CancelNextFrame();
  ClearBurst(rootPfx, shapeAnimations);
}

void ElectricityBoosterVfxComponent::StartVfx() {
  RunNextFrame([this] {
    RestartBurst(rootPfx, shapeAnimations);
    // Raised after the restart, so listeners find the burst already running, and not raised at all
    // when the effect is stopped before that frame.
    onPlayElectricityAnimation.Invoke();
  });
}

void ElectricityBoosterVfxComponent::StopVfx() {
  CancelNextFrame();
  ClearBurst(rootPfx, shapeAnimations);
}

}  // namespace hollin
