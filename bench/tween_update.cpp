// One engine frame advancing 5,000 running tweens: plain value tweens, and moves of transforms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace {

using namespace platform;

// A headless engine on a fake clock for the length of one benchmark.
class BenchEngine {
 public:
  explicit BenchEngine(const char* name) {
    Debug::SetConsoleEnabled(false);
    options_.clock = &clock_;
    options_.dataDir = std::filesystem::temp_directory_path() / name;
    options_.useHostLocale = false;
    engine_ = &Engine::Create(options_);
  }
  ~BenchEngine() {
    Engine::Shutdown();
    std::filesystem::remove_all(options_.dataDir);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  void Frame() {
    clock_.AdvanceSeconds(1.0 / 60.0);
    engine_->Step();
  }

 private:
  FakeClock clock_;
  EngineOptions options_;
  Engine* engine_ = nullptr;
};

void BM_FrameOfValueTweens(benchmark::State& state) {
  BenchEngine engine("hollin-bench-tween-values");
  const auto count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count));
  for (float& value : values) {
    tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 100.0f, 2.0f)
        .SetEase(tween::Ease::InOutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
  }
  engine.Frame();  // every tween has started
  for (auto _ : state) engine.Frame();
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfValueTweens)->Arg(5'000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTransformMoves(benchmark::State& state) {
  BenchEngine engine("hollin-bench-tween-moves");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("mover").transform();
    tween::DOMove(t, Vector3(static_cast<float>(i), 10, 0), 2).SetLoops(-1, tween::LoopType::Yoyo);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfTransformMoves)->Arg(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace
