/*
 * Runs the particles of a system and reports when it has finished. Play, Stop and Simulate set the
 * state of this system and, when asked, of those below it; Update or Simulate then leads into
 * Advance, which ages, moves and emits in that order. playing_ can outlast emitting_: a system
 * that stopped emitting keeps advancing until its last particle is gone, and EndPlaying then tells
 * the handlers. time_ and emittedByRate_ must be reset together, because the number of particles
 * due is worked out from both.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/ptr.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/particles/particle_system_stopped_handler.h"
#include "platform/render/material.h"

namespace platform::particles {

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> systems = gameObject().GetComponentsInChildren<ParticleSystem>(true);
  // This system has to be in the list: left out, a call such as Play would change those below it
  // but not the system itself.
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.insert(systems.begin(), this);
  return systems;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    // A stopped or ended system starts its cycle again; a playing one goes on.
    if (!system->emitting_) {
      // Particles still alive from the previous cycle stay; only the clock and its count go back
      // to zero.
      system->time_ = 0;
      system->emittedByRate_ = 0;
    }
    system->playing_ = true;
    system->emitting_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) system->particles_.clear();
    // With particles left, playing_ stays true and a later Advance ends the system.
    if (system->particles_.empty()) system->EndPlaying();
  }
}

void ParticleSystem::Emit(int count) {
  // If maxParticles was lowered below the live count, the difference is negative and room becomes
  // 0.
  const int room = std::max(0, main.maxParticles - particleCount());
  const int emitted = std::min(count, room);
  for (int i = 0; i < emitted; ++i) EmitOne();
  // Update advances only a playing system, so a burst on a stopped one needs this to age and die.
  // emitting_ is left alone, so the rate does not start.
  if (emitted > 0) playing_ = true;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->drivenBySimulate_ = true;
    if (restart) {
      system->particles_.clear();
      system->time_ = 0;
      system->emittedByRate_ = 0;
      system->playing_ = true;
      system->emitting_ = true;
    }
    system->Advance(t);
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->particles_.clear();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const std::size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return static_cast<int>(count);
}

float ParticleSystem::LongestStartLifetime() const {
  float longest = main.startLifetime;
  for (const ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    longest = std::max(longest, system->main.startLifetime);
  }
  return longest;
}

void ParticleSystem::Update() {
  if (playing_ && !drivenBySimulate_) Advance(Time::deltaTime);
}

void ParticleSystem::Advance(float dt) {
  if (dt < 0) dt = 0;
  // Ageing comes first, so the dead make room under maxParticles for this step's emission, and new
  // particles start ageing on the next call.
  std::erase_if(particles_, [dt](Particle& p) {
    p.remainingLifetime -= dt;
    return p.remainingLifetime <= 0;
  });

  const bool attract = attractor.enabled && attractorMaterial_ != nullptr &&
                       attractorMaterial_->HasVector(attractor.targetProperty);
  Vector3 target;
  if (attract) {
    const Vector4 t = attractorMaterial_->GetVector(attractor.targetProperty);
    Vector3 world(t.x, t.y, t.z);
    // Without a parent the vector is taken as a world position already.
    if (const Transform* parent = transform().parent()) world = parent->TransformPoint(world);
    target =
        main.simulationSpace == SimulationSpace::World ? world : transform().InverseTransformPoint(world);
  }
  for (Particle& p : particles_) {
    if (attract) {
      // With a lifetime of 5 and 2 seconds remaining, age is 1 - 0.4 = 0.6.
      const float age =
          p.startLifetime > 0 ? 1 - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1;
      p.position = Vector3::Lerp(p.spawnPosition, target, age);
    } else {
      p.position += p.velocity * dt;
    }
  }

  const double before = time_;
  time_ += dt;
  if (emitting_) {
    // Counted from the start of the cycle, so the frame rate never changes how many come out.
    const double end = main.loop ? time_ : std::min<double>(time_, main.duration);
    if (emission.enabled && emission.rateOverTime > 0 && end > before) {
      // At a rate of 10, a step from 0.25 to 0.5 seconds gives floor(5.0) - 2 = 3 particles. If
      // the rate is lowered in mid-cycle, due can be negative and nothing comes out until the
      // total catches up.
      const auto due = static_cast<int64_t>(std::floor(emission.rateOverTime * end)) - emittedByRate_;
      if (due > 0) {
        // The full amount is counted even if Emit finds no room, so particles lost to the cap are
        // not made up later.
        emittedByRate_ += due;
        Emit(static_cast<int>(std::min<int64_t>(due, main.maxParticles)));
      }
    }
  }
  // Tested after emission, so the step that crosses the end still emits the rest of its cycle.
  if (!main.loop && time_ >= main.duration) emitting_ = false;
  if (!emitting_ && particles_.empty()) EndPlaying();
}

void ParticleSystem::EndPlaying() {
  if (!playing_) return;
  // Cleared before the handlers run, so a handler that calls Stop does not have them told again,
  // and one that calls Play is not overruled afterwards.
  playing_ = false;
  const Ptr<ParticleSystem> alive(this);
  for (IParticleSystemStoppedHandler* handler : gameObject().GetComponents<IParticleSystemStoppedHandler>()) {
    // A handler may destroy this system, so the pointer is tested before each further one is told.
    if (!alive) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(handler); behaviour && !behaviour->isActiveAndEnabled())
      continue;
    GuardedCall([handler] { handler->OnParticleSystemStopped(); });
  }
}

void ParticleSystem::EmitOne() {
  Particle& p = particles_.emplace_back();
  p.spawnPosition = main.simulationSpace == SimulationSpace::World ? transform().position() : Vector3();
  p.position = p.spawnPosition;
  const double angle = random_.NextDouble() * 2 * std::numbers::pi;
  p.velocity =
      Vector3(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0) * main.startSpeed;
  p.startSize3D = Vector3(main.startSize, main.startSize, main.startSize);
  p.startColor = Color32(main.startColor);
  p.startLifetime = main.startLifetime;
  p.remainingLifetime = main.startLifetime;
  p.randomSeed = NewSeed();
}

uint32_t ParticleSystem::NewSeed() {
  for (;;) {
    const auto seed = static_cast<uint32_t>(random_.Next());
    // The new particle is already in the list, with seed 0.
    const auto same = std::count_if(particles_.begin(), particles_.end() - 1,
                                    [seed](const Particle& p) { return p.randomSeed == seed; });
    if (same == 0) return seed;
  }
}

void ParticleSystem::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const ParticleSystem*>(&original);
  if (!source) return;
  // Only the settings are copied; live particles, clock, flags and attractor material stay as they
  // are here.
  main = source->main;
  emission = source->emission;
  textureSheetAnimation = source->textureSheetAnimation;
  attractor = source->attractor;
}

}  // namespace platform::particles
