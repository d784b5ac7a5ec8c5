// The particle effects currency and energy flights instantiate, one per counter kind: a particle
// system pulled to "_TargetPosition", drawn in the canvas with the kind's picture, and its monitor. The
// grill's chili flies the same way.

#include "economy/doobering/currency_ui_doobering_agent.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/particles/particle_system.h"
#include "ui/particles/canvas_particle_system.h"
#include "ui/particles/particles_monitor.h"

namespace hollin {

namespace {

// Puts on one object the three components that the agent's Configure looks up. The graphic and the
// monitor both point to the same particle system, so what is drawn and what is counted are the
// same particles.
platform::GameObject& BuildEffect(platform::Transform* parent, const char* name, const char* sprite) {
  platform::GameObject& root = platform::ui::CreateUiObject(name, parent);
  platform::ui::RectOf(root).set_sizeDelta({0, 0});
  auto& pfx = root.AddComponent<platform::particles::ParticleSystem>();
  // The agent counts a particle's death as an arrival, so this lifetime sets how soon the counter
  // is paid.
  pfx.main.startLifetime = 0.8f;
  pfx.main.startSize = 28;
  pfx.main.maxParticles = 200;
  pfx.main.loop = false;
  pfx.main.duration = 0.8f;
  // With its own emission off, the system shows just the particles the agent's Emit call asks for,
  // which keeps deaths in step with the entity count the amount was divided by.
  pfx.emission.enabled = false;
  pfx.attractor.enabled = true;
  // The same constant names the material vector that Aim writes; with two different names the
  // particles would not follow the target.
  pfx.attractor.targetProperty = CurrencyUiDooberingAgentConfig::TARGET_POSITION_PROPERTY;
  auto& graphic = root.AddComponent<CanvasParticleSystem>();
  graphic.pfx = &pfx;
  graphic.texture = sprite;
  auto& monitor = root.AddComponent<ParticlesMonitor>();
  monitor.pfx = &pfx;
  return root;
}

platform::GameObject& BuildCoins(platform::Transform* parent) {
  return BuildEffect(parent, "DooberParticlesCoins", "particle_coin");
}
platform::GameObject& BuildGems(platform::Transform* parent) {
  return BuildEffect(parent, "DooberParticlesGems", "particle_gem");
}
platform::GameObject& BuildXp(platform::Transform* parent) {
  return BuildEffect(parent, "DooberParticlesXp", "particle_xp");
}
platform::GameObject& BuildEnergy(platform::Transform* parent) {
  return BuildEffect(parent, "DooberParticlesEnergy", "particle_energy");
}

platform::GameObject& BuildChili(platform::Transform* parent) {
  return BuildEffect(parent, "DooberParticlesChili", "particle_chili");
}

// Configure finds these by effectTemplate.name, so renaming one here needs the same change in the
// configs that name it.
PLATFORM_PREFAB("DooberParticlesCoins", &BuildCoins);
PLATFORM_PREFAB("DooberParticlesGems", &BuildGems);
PLATFORM_PREFAB("DooberParticlesXp", &BuildXp);
PLATFORM_PREFAB("DooberParticlesEnergy", &BuildEnergy);
PLATFORM_PREFAB("DooberParticlesChili", &BuildChili);

}  // namespace

}  // namespace hollin
