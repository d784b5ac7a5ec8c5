// Particle flights on screen: one frame while 10 currency flights of 30 particles each run (their
// simulation, canvas meshes, deaths and target checks), alone and with 20 sprite flights of 3 merge
// item pictures each beside them (their launch sequences, scale and path tweens and pooled views),
// beside the floor of an empty frame; and one canvas mesh build of 200 and of 1,000 live particles on a
// texture sheet, each beside the floor of writing the same vertices and indices (4 and 6 per particle)
// into the graphic's vertex stream.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "economy/doobering/currency_ui_doobering_agent.h"
#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/simple_doobering_target.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "frame/signals/signal_bus.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/vertex_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/particles/particle_system.h"
#include "ui/particles/canvas_particle_system.h"

namespace {

using namespace hollin;
using platform::GameObject;

constexpr int FLIGHTS = 10;
// Reaches the currency flights as the config's entitiesLimit, while Launch passes an amount of
// 100, which is above this limit.
constexpr int PARTICLES_PER_FLIGHT = 30;
constexpr int SPRITE_FLIGHTS = 20;
// Passed to Doober as the amount of each sprite flight, whereas a currency flight takes its size
// from the config. 20 flights of 3 make 60 pictures.
constexpr int PICTURES_PER_SPRITE_FLIGHT = 3;

// Hands the flights the container and the registry of this bench. The pools root and the camera
// stay null.
class Resolver final : public ADooberingAgentProjectReferencesResolver {
 public:
  platform::Transform* PoolsRoot() const override { return nullptr; }
  platform::ui::RectTransform* DooberingContainer() const override { return container; }
  platform::render::Camera* MainGameCamera() const override { return nullptr; }
  ::hollin::DooberTargetsManager* DooberTargetsManager() const override { return registry; }
  // Neither pointer is owned. Both are null until the Flights constructor fills them, which it
  // does before the first launch.
  platform::ui::RectTransform* container = nullptr;
  ::hollin::DooberTargetsManager* registry = nullptr;
  PLATFORM_RECORD(Resolver)
};

// Both anchors sit on the same point, (0, 0), so the position is a plain offset from that corner
// and does not stretch with the parent.
GameObject& UiAt(const char* name, platform::Transform* parent, platform::Vector2 at) {
  GameObject& object = platform::ui::CreateUiObject(name, parent);
  auto& rect = platform::ui::RectOf(object);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({0, 0});
  rect.set_anchoredPosition(at);
  return object;
}

// Everything a flight needs, from the signal bus to the counter it flies to. The constructor
// creates game objects, so a UiBenchEngine has to exist first; the benchmarks declare the engine
// before this struct, which also makes it outlive the struct.
struct Flights {
  Flights() : manager(bus, factory), targets(bus) {
    GameObject& canvas = platform::ui::CreateUiObject("Doobering");
    canvas.AddComponent<platform::ui::Canvas>();
    GameObject& container = platform::ui::CreateUiObject("DooberContainer", &canvas.transform());
    auto& rect = platform::ui::RectOf(container);
    // Anchors from (0, 0) to (1, 1) with no size difference stretch the container over the whole
    // canvas.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    resolver.container = &rect;
    resolver.registry = &targets;
    config.monitorTargetTransform = true;
    config.entitiesLimit = PARTICLES_PER_FLIGHT;
    config.effectTemplate.name = "DooberParticlesCoins";
    // Both configs keep a pointer to the one resolver, a member of this struct, so the struct must
    // stay in place while flights run.
    config.projectReferencesResolver = &resolver;
    spriteConfig.sprite.name = "wood_1";
    spriteConfig.projectConfig = &resolver;
    // Start and target have no parent and the same anchors, so they lie 400 apart across and 1900
    // apart upwards.
    from = &UiAt("Slot", nullptr, {200, 300}).transform();
    GameObject& counter = UiAt("Counter", nullptr, {600, 2200});
    target = &counter.AddComponent<SimpleDooberingTarget>();
    target->target = &counter.transform();
    target->Configure("CurrencyUi", "SoftCurrency");
    // Fired last, once the target has its transform and its names, on the same bus the targets
    // manager was built with.
    bus.Fire(DooberTargetStateChangedSignal{true, target});
  }
  // Drops the handles of the previous round before it starts ten new flights. The benchmarks call
  // it only at the start or once AllDone holds, so no running flight loses its handle here.
  void Launch() {
    running.clear();
    for (int i = 0; i < FLIGHTS; ++i) running.push_back(manager.Doober(from, target, 100, config));
  }
  void LaunchSprites() {
    sprites.clear();
    for (int i = 0; i < SPRITE_FLIGHTS; ++i)
      sprites.push_back(manager.Doober(from, target, PICTURES_PER_SPRITE_FLIGHT, spriteConfig));
  }
  // An empty list counts as done, so AllSpritesDone is true until LaunchSprites has run.
  static bool AllDone(const std::vector<std::shared_ptr<DooberingOperation>>& operations) {
    for (const auto& operation : operations)
      if (!operation->IsCompleted()) return false;
    return true;
  }
  bool AllDone() const { return AllDone(running); }
  bool AllSpritesDone() const { return AllDone(sprites); }
  // The declaration order matters: manager and targets take references to the bus and the factory,
  // so these two come first. Destruction runs the other way, and the operations go before the
  // manager, the configs and the resolver.
  SignalBus bus;
  DooberingAgentFactory factory;
  DooberingManager manager;
  DooberTargetsManager targets;
  Resolver resolver;
  CurrencyUiDooberingAgentConfig config;
  SpriteUiDooberingAgentConfig spriteConfig;
  platform::Transform* from = nullptr;
  SimpleDooberingTarget* target = nullptr;
  std::vector<std::shared_ptr<DooberingOperation>> running;
  std::vector<std::shared_ptr<DooberingOperation>> sprites;
};

void BM_FrameWith10ParticleFlightsOf30(benchmark::State& state) {
  bench::UiBenchEngine engine("particle-flights");
  Flights flights;
  flights.Launch();
  // The first frame after a launch stays outside the timing, here and after each relaunch below.
  engine.engine().RunFrames(1);
  for (auto _ : state) {
    // A new round starts only when all ten flights have completed, so the timed frames include the
    // tail of a round in which some flights have already ended.
    if (flights.AllDone()) {
      state.PauseTiming();
      flights.Launch();
      engine.engine().RunFrames(1);
      state.ResumeTiming();
    }
    engine.engine().RunFrames(1);
  }
  // One item is one frame, so the reported item rate reads as frames per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith10ParticleFlightsOf30);

void BM_FrameWith10ParticleFlightsOf30And20SpriteFlights(benchmark::State& state) {
  bench::UiBenchEngine engine("particle-flights");
  Flights flights;
  flights.Launch();
  flights.LaunchSprites();
  engine.engine().RunFrames(1);
  for (auto _ : state) {
    // Currency and sprite flights may last differently long, so each group is relaunched on its
    // own as soon as it is done. The untimed frame after that also moves the group that is still
    // flying.
    if (flights.AllDone() || flights.AllSpritesDone()) {
      state.PauseTiming();
      if (flights.AllDone()) flights.Launch();
      if (flights.AllSpritesDone()) flights.LaunchSprites();
      engine.engine().RunFrames(1);
      state.ResumeTiming();
    }
    engine.engine().RunFrames(1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith10ParticleFlightsOf30And20SpriteFlights);

// The floor: a frame of the same engine with nothing flying.
void BM_FloorEmptyFrame(benchmark::State& state) {
  bench::UiBenchEngine engine("particle-flights");
  // Built but never launched: the canvas, the counter and the managers are there as in the other
  // frame benchmarks, so the difference comes from the flights.
  Flights flights;
  for (auto _ : state) engine.engine().RunFrames(1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloorEmptyFrame);

// A particle system with a fixed number of live particles and the graphic that draws them on a
// canvas.
struct ParticleMesh {
  explicit ParticleMesh(int count) {
    GameObject& canvas = platform::ui::CreateUiObject("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    GameObject& object = platform::ui::CreateUiObject("Particles", &canvas.transform());
    system = &object.AddComponent<platform::particles::ParticleSystem>();
    system->main.maxParticles = count;
    system->main.startLifetime = 1000;
    system->main.startSize = 28;
    // With emission off, the one Emit below is the source of the particles; maxParticles equals
    // its count, so all of them fit.
    system->emission.enabled = false;
    system->textureSheetAnimation.enabled = true;
    // 4 by 2 tiles give a sheet of 8 frames.
    system->textureSheetAnimation.numTilesX = 4;
    system->textureSheetAnimation.numTilesY = 2;
    graphic = &object.AddComponent<CanvasParticleSystem>();
    graphic->pfx = system;
    // The graphic was added before it had its system. Switching it off and on runs its enabling
    // again with pfx set.
    graphic->set_enabled(false);
    graphic->set_enabled(true);
    system->Emit(count);
  }
  platform::particles::ParticleSystem* system = nullptr;
  CanvasParticleSystem* graphic = nullptr;
};

void BM_CanvasParticleMeshBuild(benchmark::State& state) {
  bench::UiBenchEngine engine("particle-flights");
  const auto count = static_cast<int>(state.range(0));
  ParticleMesh mesh(count);
  for (auto _ : state) {
    // Marked dirty in each pass, so that Rebuild has the geometry to build again.
    mesh.graphic->SetVerticesDirty();
    mesh.graphic->Rebuild();
    benchmark::DoNotOptimize(mesh.graphic->mesh().vertices.data());
  }
  // Items are particles, here and in the floor, so the two rates compare directly at each size.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CanvasParticleMeshBuild)->Arg(200)->Arg(1000);

// The floor: the same vertices and indices written into a vertex stream and filled into a mesh, with
// no particle read, no rotation and no sheet frame.
void BM_FloorWriteQuadVerticesAndIndices(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  // The stream and the mesh live outside the loop, so later passes can reuse their storage.
  platform::ui::VertexHelper vh;
  platform::ui::UIMesh mesh;
  platform::ui::UIVertex vertex;
  for (auto _ : state) {
    // Without this the stream would grow with each pass, and the indices, which count from 0,
    // would point at the first pass's vertices.
    vh.Clear();
    for (int i = 0; i < count; ++i) {
      for (int k = 0; k < 4; ++k) vh.AddVert(vertex);
      // Particle 2 starts at vertex 8 and gets the triangles 8, 9, 10 and 10, 11, 8, which share
      // the edge from 8 to 10. 200 particles make 800 vertices and 1,200 indices.
      const int v = 4 * i;
      vh.AddTriangle(v, v + 1, v + 2);
      vh.AddTriangle(v + 2, v + 3, v);
    }
    vh.FillMesh(mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FloorWriteQuadVerticesAndIndices)->Arg(200)->Arg(1000);

}  // namespace
