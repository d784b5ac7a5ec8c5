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

constexpr int PANELS = 50;
constexpr int IMAGES_PER_PANEL = 39;  // with the panels' own images: 2,000 graphics

void BM_RaycastThroughUiGraphics(benchmark::State& state) {
  bench::UiBenchEngine bench("canvas-raycast");

  GameObject& systemObject = GameObject::Create("EventSystem");
  EventSystem& events = systemObject.AddComponent<EventSystem>();
  systemObject.AddComponent<StandaloneInputModule>();
  GameObject& canvasObject = CreateUiObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<GraphicRaycaster>();
  int graphics = 0;
  for (int p = 0; p < PANELS; ++p) {
    // Five columns of ten panels, 200 × 220 each; the images overlap inside their panel.
    Vector2 panelCenter(120.0f + 210.0f * static_cast<float>(p % 5),
                        120.0f + 230.0f * static_cast<float>(p / 5));
    GameObject& panel =
        bench::Box("Panel" + std::to_string(p), canvasObject.transform(), panelCenter, {200, 220});
    panel.AddComponent<Image>();
    ++graphics;
    for (int i = 0; i < IMAGES_PER_PANEL; ++i) {
      Vector2 at(20.0f + 4.0f * static_cast<float>(i), 20.0f + 4.5f * static_cast<float>(i));
      bench::Box("Image" + std::to_string(i), panel.transform(), at, {60, 60}).AddComponent<Image>();
      ++graphics;
    }
  }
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
