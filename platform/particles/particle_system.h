#pragma once
// A particle system simulated on the processor: particles are emitted (at a rate while playing, or
// in bursts by Emit), age by the frame's time and die at the end of their lifetime. Each particle has
// a random seed from the system's own generator, unique among its live particles.
//
// It advances itself by the scaled frame time in Update while playing, until Simulate is first called:
// from then on whoever calls Simulate drives it (the canvas particle graphic does, every frame).
//
// When it stops (no longer emitting and its last particle gone), the components of its object that
// implement IParticleSystemStoppedHandler are told once.
//
// The attractor stands in for the shader that pulls particles to a target: while it is on and the
// attractor material holds its target vector, a particle lies at lerp(spawn, target, age / lifetime),
// so it reaches the target exactly when it dies. The target is in the coordinates of the system's
// parent (the rectangle the effect is placed in).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Material;
}

namespace platform::particles {

PLATFORM_ENUM(SimulationSpace, int, Local = 0, World = 1)
PLATFORM_ENUM(StopBehavior, int, StopEmittingAndClear = 0, StopEmitting = 1)
PLATFORM_ENUM(SheetAnimation, int, WholeSheet = 0, SingleRow = 1)

struct Particle {
  Vector3 position;
  Vector3 velocity;
  // Euler angles in degrees.
  Vector3 rotation3D;
  Vector3 startSize3D;
  Color32 startColor{255, 255, 255, 255};
  float remainingLifetime = 0;
  float startLifetime = 0;
  uint32_t randomSeed = 0;
  // Where it was emitted, in the simulation space.
  Vector3 spawnPosition;

  Vector3 GetCurrentSize3D() const { return startSize3D; }
  Color32 GetCurrentColor() const { return startColor; }
};

class ParticleSystem : public SceneComponent {
 public:
  struct MainModule {
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool loop = true;
    // Seconds of one emission cycle; a system that does not loop stops emitting after it.
    float duration = 5;
    PLATFORM_RECORD(MainModule, startLifetime, startSpeed, startSize, startColor, maxParticles,
                    simulationSpace, loop, duration)
  };
  struct EmissionModule {
    float rateOverTime = 10;
    bool enabled = true;
    PLATFORM_RECORD(EmissionModule, rateOverTime, enabled)
  };
  struct TextureSheetAnimationModule {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;
    bool useRandomRow = false;
    anim::AnimationCurve frameOverTime = anim::AnimationCurve::Linear(0, 0, 1, 1);
    float cycleCount = 1;
    PLATFORM_RECORD(TextureSheetAnimationModule, enabled, numTilesX, numTilesY, animation, rowIndex,
                    useRandomRow, frameOverTime, cycleCount)
  };
  struct AttractorModule {
    bool enabled = false;
    std::string targetProperty = "_TargetPosition";
    PLATFORM_RECORD(AttractorModule, enabled, targetProperty)
  };

  MainModule main;
  EmissionModule emission;
  TextureSheetAnimationModule textureSheetAnimation;
  AttractorModule attractor;

  // Starts emitting from the start of the cycle; a system already emitting goes on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Emits up to `count` particles at once, as far as maxParticles allows.
  void Emit(int count);
  // Advances by t seconds; with restart, first clears the particles and starts the cycle again.
  void Simulate(float t, bool withChildren = true, bool restart = true);
  void Clear(bool withChildren = true);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies up to out.size() live particles in emission order; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // The live particles, in emission order.
  const std::vector<Particle>& particles() const { return particles_; }
  // Emitting, or still showing particles after it stopped emitting.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // The longest start lifetime of this system and the systems below it.
  float LongestStartLifetime() const;

  // The material whose target vector the attractor reads; the drawing graphic sets its own. May be
  // null; it must outlive the system or be set back to null.
  void SetAttractorMaterial(const render::Material* material) { attractorMaterial_ = material; }

  void CopyStateFrom(const Component& original) override;

 protected:
  void Update() override;

 private:
  // This system, then those below it when asked.
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void Advance(float dt);
  void EmitOne();
  uint32_t NewSeed();
  // Ends playing; tells the object's stop handlers when it was playing.
  void EndPlaying();

  std::vector<Particle> particles_;
  Rng random_;
  const render::Material* attractorMaterial_ = nullptr;
  // Seconds since the cycle started, and the particles the rate has emitted in it.
  double time_ = 0;
  int64_t emittedByRate_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool drivenBySimulate_ = false;
};

}  // namespace platform::particles
