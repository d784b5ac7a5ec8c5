// GraphicsHelper's overlap test at two points over 2,000 UI graphics (50 panels of 40 overlapping images
// on one overlay canvas, all on the UI layer); beside its floor: the event system's ray cast of the same
// two pointers through the same canvas, as the canvas raycast bench does for one.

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
#include "ui/input/graphics_helper.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int UI_LAYER = 5;
const Vector2 POINTS[] = {{120 + 210 * 2, 120 + 230 * 4}, {120 + 210 * 1 + 30, 120 + 230 * 2 + 40}};

EventSystem& BuildScreen() {
  return bench::BuildOverlappingPanels(UI_LAYER);
}

void BM_OverlappingElementsAtTwoPoints(benchmark::State& state) {
  bench::UiBenchEngine bench("ui-overlap");
  BuildScreen();
  bench.engine().RunFrames(2);
  std::size_t hits = 0;
  for (auto _ : state) {
    const std::vector<GameObject*> elements = hollin::GraphicsHelper::GetOverLappingElement(POINTS);
    hits = elements.size();
    benchmark::DoNotOptimize(elements.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_OverlappingElementsAtTwoPoints)->Unit(benchmark::kMicrosecond);

void BM_OverlappingElementsAtTwoPointsFloor(benchmark::State& state) {
  bench::UiBenchEngine bench("ui-overlap-floor");
  EventSystem& events = BuildScreen();
  bench.engine().RunFrames(2);
  PointerEventData pointer(&events);
  std::vector<RaycastResult> results;
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Vector2 point : POINTS) {
      pointer.position = point;
      events.RaycastAll(pointer, results);
      hits += results.size();
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_OverlappingElementsAtTwoPointsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
