#include "missions/toggles/dust_puff_effect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

// A low, quick cloud the colour of dry earth: it reads as dust at the size of a town site.
platform::GameObject& BuildDustPuffEffect(platform::Transform* parent) {
  platform::GameObject& object = platform::GameObject::Create(DustPuffEffect::PREFAB, parent);
  auto& pfx = object.AddComponent<platform::particles::ParticleSystem>();
  pfx.main.startLifetime = 0.6f;
  pfx.main.startSpeed = 1.5f;
  pfx.main.startSize = 0.5f;
  pfx.main.startColor = platform::Color{0.78f, 0.71f, 0.6f, 0.8f};
  pfx.main.maxParticles = 24;
  pfx.main.loop = false;
  pfx.main.duration = 0.6f;
  // The puff stays where it rose even when the site moves on.
  pfx.main.simulationSpace = platform::particles::SimulationSpace::World;
  pfx.emission.enabled = false;
  auto& puff = object.AddComponent<DustPuffEffect>();
  puff.pfx = &pfx;
  return object;
}

PLATFORM_PREFAB(DustPuffEffect::PREFAB, &BuildDustPuffEffect);

}  // namespace

void DustPuffEffect::Start() {
  platform::particles::ParticleSystem* system = pfx.get();
  if (system != nullptr) system->Emit(burstCount);
  // Nothing came out, so no stop will ever come to remove it.
  if (system == nullptr || system->particleCount() == 0) platform::Object::Destroy(&gameObject());
}

void DustPuffEffect::OnParticleSystemStopped() {
  platform::Object::Destroy(&gameObject());
}

}  // namespace hollin
