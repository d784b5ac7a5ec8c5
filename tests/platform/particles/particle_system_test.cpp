// The processor-side particle system: emission and its limit, ageing and death, the unique seeds,
// stopping with and without clearing and the stop message to the object, the restart by simulating 0 s,
// and the attractor that brings every particle to its target exactly when it dies.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_stopped_handler.h"
#include "platform/render/material.h"
#include "platform/testing/engine_fixture.h"

namespace platform::particles {
namespace {

// Builds systems that emit nothing by themselves, so a test decides through Emit, or by switching
// emission on, how many particles there are.
class ParticleSystemTest : public testing::EngineFixture {
 protected:
  ParticleSystem& Make(float lifetime = 1, int maxParticles = 200) {
    ParticleSystem& system = GameObject::Create("Pfx").AddComponent<ParticleSystem>();
    system.main.startLifetime = lifetime;
    system.main.maxParticles = maxParticles;
    // Without looping a system can run out, which the tests on isPlaying and on the stop message
    // depend on.
    system.main.loop = false;
    system.emission.enabled = false;
    return system;
  }
};

TEST_F(ParticleSystemTest, EmitsUpToItsLimitAgesAndDiesAtTheEndOfItsLifetime) {
  ParticleSystem& system = Make(0.5f, 20);
  // Ten more than the limit; the surplus is dropped.
  system.Emit(30);
  EXPECT_EQ(system.particleCount(), 20);
  std::set<uint32_t> seeds;
  for (const Particle& p : system.particles()) seeds.insert(p.randomSeed);
  // A set merges equal values, so 20 entries mean that no two particles share a seed.
  EXPECT_EQ(seeds.size(), 20u);

  // With false as the last argument the simulation goes on from the current particles, where true
  // starts afresh. Two steps of 0.25 s use up the 0.5 s lifetime exactly, and both numbers are
  // exact as floats.
  system.Simulate(0.25f, true, false);
  EXPECT_EQ(system.particleCount(), 20);
  EXPECT_FLOAT_EQ(system.particles()[0].remainingLifetime, 0.25f);
  EXPECT_TRUE(system.isPlaying());
  system.Simulate(0.25f, true, false);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, EmitsAtItsRateOnlyWithinItsCycleAndMovesByItsVelocity) {
  ParticleSystem& system = Make(10);
  system.emission.enabled = true;
  system.emission.rateOverTime = 10;
  system.main.duration = 1;
  system.main.startSpeed = 2;
  system.Play();
  Step(1, 0.0);
  // Twenty steps cover 2 s, but the cycle lasts 1 s: at 10 per second that gives 10 particles, and
  // the second half adds none. Their lifetime of 10 s keeps them all alive.
  Step(20, 0.1);
  EXPECT_EQ(system.particleCount(), 10);
  EXPECT_FALSE(system.isEmitting());
  const Particle& first = system.particles()[0];
  // Copied out because first refers to the particle in the system; comparing through it later
  // would compare the seed with itself.
  const uint32_t seed = first.randomSeed;
  Step(5, 0.1);
  ASSERT_EQ(system.particleCount(), 10);
  EXPECT_EQ(system.particles()[0].randomSeed, seed) << "a particle keeps its seed for its life";
  // Age is 10 minus the remaining lifetime, and at speed 2 the distance covered must be twice that
  // age.
  EXPECT_NEAR((first.position - first.spawnPosition).magnitude(), 2 * (10 - first.remainingLifetime), 1e-3f);
}

TEST_F(ParticleSystemTest, StopsEmittingOrClearsAndRestartsBySimulatingZeroSeconds) {
  ParticleSystem& system = Make(1);
  GameObject& child = GameObject::Create("Child", &system.transform());
  ParticleSystem& inner = child.AddComponent<ParticleSystem>();
  inner.main.startLifetime = 3;
  // The child counts too: the longer of 1 and 3.
  EXPECT_FLOAT_EQ(system.LongestStartLifetime(), 3);

  system.Play();
  system.Emit(5);
  inner.Emit(2);
  system.Stop(true, StopBehavior::StopEmitting);
  EXPECT_FALSE(system.isEmitting());
  // Stopping emission alone leaves the system playing until its particles have died.
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 5);
  system.Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system.particleCount(), 0);
  // The first argument to Stop extends it to the child system.
  EXPECT_EQ(inner.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());

  system.Emit(3);
  system.Simulate(0, true, true);
  EXPECT_EQ(system.particleCount(), 0);
  // A restart clears the three particles and begins the cycle again, even with no time simulated.
  // isEmitting is true here although the emission module is switched off, so it tells about the
  // cycle and not about that module.
  EXPECT_TRUE(system.isEmitting());
}

// Counts the stop messages that reach a component on the system's object.
class StopListener final : public SceneComponent, public IParticleSystemStoppedHandler {
 public:
  void OnParticleSystemStopped() override { ++stops; }
  int stops = 0;
};

TEST_F(ParticleSystemTest, TellsItsObjectOnceWhenItStops) {
  ParticleSystem& system = Make(0.5f);
  system.emission.enabled = true;
  system.emission.rateOverTime = 10;
  system.main.duration = 1;
  auto& listener = system.gameObject().AddComponent<StopListener>();
  auto& asleep = system.gameObject().AddComponent<StopListener>();
  // A disabled component on the same object must get no message.
  asleep.set_enabled(false);
  system.Play();
  Step(1, 0.0);
  // The cycle ends at 1 s and a particle lives 0.5 s, so the last ones die at about 1.5 s. These
  // steps reach 1.4 s, and the next two pass the end at 1.6 s.
  Step(14, 0.1);
  EXPECT_EQ(listener.stops, 0) << "the last particles of the cycle still live";
  Step(2, 0.1);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(listener.stops, 1) << "a non-looping system that ran out";
  Step(10, 0.1);
  EXPECT_EQ(listener.stops, 1);

  system.main.loop = true;
  system.Play();
  Step(3, 0.1);
  system.Stop(true, StopBehavior::StopEmitting);
  EXPECT_EQ(listener.stops, 1) << "stopped emitting, particles still alive";
  // Another 0.6 s outlasts the 0.5 s lifetime of whatever was alive at the stop, so the second
  // message comes now.
  Step(6, 0.1);
  EXPECT_EQ(listener.stops, 2);

  system.Play();
  Step(3, 0.1);
  system.Stop(true, StopBehavior::StopEmittingAndClear);
  // Clearing leaves nothing to wait for, so the message is sent within Stop, without a further
  // step.
  EXPECT_EQ(listener.stops, 3);
  system.Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(listener.stops, 3) << "stopping a stopped system tells nothing";
  EXPECT_EQ(asleep.stops, 0);
}

TEST_F(ParticleSystemTest, TheAttractorBringsEachParticleToItsTargetExactlyWhenItDies) {
  // The effect sits at (100, 50) inside a container at (400, 300); the target is in the container.
  GameObject& container = GameObject::Create("Container");
  container.transform().set_position(Vector3(400, 300, 0));
  ParticleSystem& system = Make(1);
  system.transform().SetParent(&container.transform(), false);
  system.transform().set_localPosition(Vector3(100, 50, 0));
  system.main.startSpeed = 50;
  system.attractor.enabled = true;
  render::Material material;
  // Given in the container's space. Less the effect's local position of (100, 50) it becomes
  // (-200, 100) seen from the effect, and in the world it is (300, 450).
  material.SetVector("_TargetPosition", Vector4(-100, 150, 0, 0));
  system.SetAttractorMaterial(&material);

  system.Play();
  system.Emit(3);
  system.Simulate(0.5f, true, false);
  ASSERT_EQ(system.particleCount(), 3);
  for (const Particle& p : system.particles()) {
    // Halfway from the effect's origin to the target (-200, 100 in its own space).
    EXPECT_NEAR(p.position.x, -100, 1e-3f);
    // Even with a start speed set, x and y must lie on the straight line to the target.
    EXPECT_NEAR(p.position.y, 50, 1e-3f);
  }
  // Stops just short of the full second, because a particle at the end of its life is removed and
  // has no position left to check. The remaining 0.0001 of the way is about 0.02 units in x, well
  // within the tolerance of 0.1.
  system.Simulate(0.4999f, true, false);
  ASSERT_EQ(system.particleCount(), 3);
  EXPECT_NEAR(system.transform().TransformPoint(system.particles()[0].position).x, 300, 0.1f);
  system.Simulate(0.0001f, true, false);
  EXPECT_EQ(system.particleCount(), 0);
}

}  // namespace
}  // namespace platform::particles
