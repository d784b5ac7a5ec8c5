// One engine frame advancing 5,000 running tweens: plain value tweens, and moves of transforms.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/canvas_bench_support.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace {

using namespace platform;

// One 60 fps frame on the run's fake clock.
void Frame(bench::UiBenchEngine& bench) {
  bench.clock().AdvanceSeconds(1.0 / 60.0);
  bench.engine().Step();
}

void BM_FrameOfValueTweens(benchmark::State& state) {
  bench::UiBenchEngine engine("tween-values");
  const auto count = static_cast<int>(state.range(0));
  // Sized once before the tweens are made: their getters and setters hold references to the
  // elements, which a later growth of the vector would leave dangling.
  std::vector<float> values(static_cast<std::size_t>(count));
  for (float& value : values) {
    // Each tween takes 2 s to reach 100, about 120 frames, then turns back. With endless loops
    // none of them finishes, so the timed frames keep advancing the full count however many
    // iterations run.
    tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 100.0f, 2.0f)
        .SetEase(tween::Ease::InOutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
  }
  Frame(engine);  // every tween has started
  for (auto _ : state) Frame(engine);
  benchmark::DoNotOptimize(values.data());
  // An item is one tween advanced by one frame: 10 iterations at 5,000 tweens count as 50,000
  // items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfValueTweens)->Arg(5'000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTransformMoves(benchmark::State& state) {
  bench::UiBenchEngine engine("tween-moves");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("mover").transform();
    tween::DOMove(t, Vector3(static_cast<float>(i), 10, 0), 2).SetLoops(-1, tween::LoopType::Yoyo);
  }
  // Left untimed, so that the first update of the new moves stays out of the measured frames.
  Frame(engine);
  for (auto _ : state) Frame(engine);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfTransformMoves)->Arg(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace
