// One engine frame with 10,000 behaviours that override Update.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"

namespace {

using namespace platform;

class Spinner : public SceneComponent {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void BM_FrameOfUpdatingBehaviours(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  FakeClock clock;
  EngineOptions options;
  // Engine time comes from this clock, which moves only when the loop advances it, so frame length
  // doesn't depend on the machine's speed.
  options.clock = &clock;
  options.dataDir = std::filesystem::temp_directory_path() / "hollin-bench-engine-frame";
  options.useHostLocale = false;
  Engine& engine = Engine::Create(options);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("spinner").AddComponent<Spinner>();
  engine.RunFrames(2);  // Start, and the hooks they do not override leave the lists

  for (auto _ : state) {
    // The clock moves before the step, so each frame sees a sixtieth of a second gone by.
    clock.AdvanceSeconds(1.0 / 60.0);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);

  // The engine shuts down while the local clock it points to still exists, and before its data
  // directory is deleted.
  Engine::Shutdown();
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_FrameOfUpdatingBehaviours)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
