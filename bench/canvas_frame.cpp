// One engine frame of a UI where nothing changes: 8 overlay canvases with a scaler, each holding a nested
// sorting canvas and a clipped, faded scroll area of 25 panels with 4 rows of an image and a label
// (1,816 graphics), drawn into the frame's draw list by the canvas source with its version. Beside it the
// same frame with every image recoloured, so that each image rebuilds its mesh and the whole list is
// collected again. The floor steps the same objects with their canvases disabled: a frame with nothing on
// screen.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_draw_version.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/game_object.h"
#include "platform/render/frame_draw_list.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int CANVASES = 8;
constexpr int PANELS = 25;
constexpr int ROWS_PER_PANEL = 4;

void Label(const std::string& name, Transform& parent, Vector2 center, const std::string& words) {
  Text& text = bench::Box(name, parent, center, {90, 20}).AddComponent<Text>();
  text.set_text(words);
}

struct Screen {
  Canvas* canvases[CANVASES * 2] = {};
  std::vector<Image*> images;
  int graphics = 0;

  Screen() {
    for (int c = 0; c < CANVASES; ++c) {
      GameObject& root = CreateUiObject("Canvas" + std::to_string(c));
      Canvas& canvas = root.AddComponent<Canvas>();
      canvas.sortingOrder = c;
      CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
      scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
      scaler.referenceResolution = {1080, 1920};
      scaler.matchWidthOrHeight = 1;
      canvases[2 * c] = &canvas;
      GameObject& scroll = bench::Box("Scroll", root.transform(), {540, 900}, {1000, 1600});
      scroll.AddComponent<RectMask2D>();
      scroll.AddComponent<CanvasGroup>().alpha = 0.9f;
      for (int p = 0; p < PANELS; ++p) {
        GameObject& panel = bench::Box(
            "Panel" + std::to_string(p), scroll.transform(),
            {100.0f + 200.0f * static_cast<float>(p % 5), 150.0f + 300.0f * static_cast<float>(p / 5)},
            {190, 290});
        images.push_back(&panel.AddComponent<Image>());
        images.back()->set_sprite("panel");
        ++graphics;
        for (int r = 0; r < ROWS_PER_PANEL; ++r) {
          GameObject& row = bench::Box("Row" + std::to_string(r), panel.transform(),
                                       {95, 40.0f + 60.0f * static_cast<float>(r)}, {180, 50});
          images.push_back(&row.AddComponent<Image>());
          images.back()->set_sprite("row");
          Label("Label", row.transform(), {90, 25}, "Row " + std::to_string(r));
          graphics += 2;
        }
      }
      GameObject& badge = bench::Box("Badge", root.transform(), {1000, 1800}, {100, 100});
      Canvas& nested = badge.AddComponent<Canvas>();
      nested.overrideSorting = true;
      nested.sortingOrder = 100 + c;
      canvases[2 * c + 1] = &nested;
      badge.AddComponent<Image>().set_sprite("badge");
      Label("Count", badge.transform(), {50, 50}, "12");
      graphics += 2;
    }
  }

  void Enable(bool enabled) {
    for (Canvas* canvas : canvases) canvas->set_enabled(enabled);
  }
};

enum class Frame { NothingChanged, ImagesRecoloured, NothingOnScreen };

void RunFrames(benchmark::State& state, Frame frame) {
  const bool canvasesOn = frame != Frame::NothingOnScreen;
  bench::UiBenchEngine bench("canvas-frame");
  std::size_t source = render::FrameDrawList::AddSource(desktop::CollectCanvasDraws, &CanvasDrawVersion);
  Screen screen;
  screen.Enable(canvasesOn);
  {
    render::DrawListRecorder recorder(bench.engine());
    bench.engine().RunFrames(3);  // layouts, meshes and the first draw list
    if (canvasesOn && render::FrameDrawList::commands().empty()) state.SkipWithError("nothing drawn");
    bool odd = false;
    for (auto _ : state) {
      if (frame == Frame::ImagesRecoloured) {
        odd = !odd;
        for (Image* image : screen.images) image->set_color(odd ? Color(1, 1, 1, 0.9f) : Color::white());
      }
      bench.clock().AdvanceSeconds(1.0 / 60.0);
      bench.engine().Step();
    }
  }
  state.counters["graphics"] = canvasesOn ? screen.graphics : 0;
  state.counters["draws"] = static_cast<double>(render::FrameDrawList::commands().size());
  render::FrameDrawList::RemoveSource(source);
  render::FrameDrawList::Reset();
}

void BM_FrameWithNothingChangedOnScreen(benchmark::State& state) {
  RunFrames(state, Frame::NothingChanged);
}

void BM_FrameWithEveryImageRecoloured(benchmark::State& state) {
  RunFrames(state, Frame::ImagesRecoloured);
}

void BM_FrameWithNothingChangedOnScreenFloor(benchmark::State& state) {
  RunFrames(state, Frame::NothingOnScreen);
}

BENCHMARK(BM_FrameWithNothingChangedOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithEveryImageRecoloured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithNothingChangedOnScreenFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
