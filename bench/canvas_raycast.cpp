// Raycasting a pointer through 2,000 UI graphics: a screen of 50 panels holding 39 images each, on one
// overlay canvas; the pointer lands on a stack of overlapping graphics.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/engine/game_object.h"

namespace {

using namespace platform;
using namespace platform::ui;

void BM_RaycastThroughUiGraphics(benchmark::State& state) {
  bench::UiBenchEngine bench("canvas-raycast");

  EventSystem& events = bench::BuildOverlappingPanels();
  const int graphics = bench::OverlappingPanels::GRAPHICS;
  bench.engine().RunFrames(2);

  PointerEventData pointer(&events);
  pointer.position = {120 + 210 * 2 + 0, 120 + 230 * 4 + 0};  // the middle of a panel, under many images
  std::vector<RaycastResult> results;
  for (auto _ : state) {
    events.RaycastAll(pointer, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["graphics"] = graphics;
  state.counters["hits"] = static_cast<double>(results.size());
  state.SetItemsProcessed(state.iterations() * graphics);
}
BENCHMARK(BM_RaycastThroughUiGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace
