// Drawing two full boards of sprites (2 × 63 cells) in one offscreen frame of the desktop window: from
// pictures already composed and cached, the first use that renders every picture from the emoji font,
// and beside them the floors: an empty frame (the clear alone), the same cells as plain filled
// rectangles, and as placeholder tiles.

#include <benchmark/benchmark.h>

#ifdef HOLLIN_HAS_DESKTOP

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/desktop_window.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/render/fonts.h"
#include "platform/render/sprites.h"

namespace {

using namespace platform;

constexpr int BOARD_COLUMNS = 7;
constexpr int BOARD_ROWS = 9;
constexpr int BOARDS = 2;
constexpr float CELL = 70;

enum class Fill { Pictures, PlainRectangles, Placeholders };

class Bench {
 public:
  Bench() {
    Debug::SetConsoleEnabled(false);
    options_.clock = &clock_;
    options_.dataDir = std::filesystem::temp_directory_path() / "hollin-bench-sprite-pictures";
    options_.useHostLocale = false;
    options_.device.screenWidth = static_cast<int>(BOARDS * BOARD_COLUMNS * CELL);
    options_.device.screenHeight = static_cast<int>(BOARD_ROWS * CELL);
    Engine::Create(options_);
    render::Sprites::Reset();
  }
  ~Bench() {
    Engine::Shutdown();
    std::filesystem::remove_all(options_.dataDir);
  }

  // 126 cells, side by side boards, cycling through the table's ids.
  static std::vector<render::DrawCommand> Boards(Fill fill) {
    std::vector<std::string> ids = render::Sprites::PictureIds();
    std::vector<render::DrawCommand> commands;
    for (int i = 0; i < BOARDS * BOARD_COLUMNS * BOARD_ROWS; ++i) {
      render::DrawCommand command;
      command.rect = Rect(static_cast<float>(i % (BOARDS * BOARD_COLUMNS)) * CELL,
                          static_cast<float>(i / (BOARDS * BOARD_COLUMNS)) * CELL, CELL, CELL);
      if (fill == Fill::Pictures) command.sprite = ids[static_cast<std::size_t>(i) % ids.size()];
      if (fill == Fill::Placeholders) command.sprite = "tile_" + std::to_string(i % 32);
      if (fill == Fill::PlainRectangles) command.color = render::Sprites::PlaceholderColor(std::to_string(i));
      commands.push_back(std::move(command));
    }
    return commands;
  }

 private:
  FakeClock clock_;
  EngineOptions options_;
};

bool HasPicturesOrSkip(desktop::DesktopWindow& window, benchmark::State& state) {
  if (!window.HasPictures()) state.SkipWithError("the colour emoji font is not installed");
  return window.HasPictures();
}

void BM_DrawCachedPictures(benchmark::State& state) {
  Bench bench;
  desktop::DesktopWindow window({.scale = 1, .offscreen = true});
  if (!HasPicturesOrSkip(window, state)) return;
  auto commands = Bench::Boards(Fill::Pictures);
  window.Draw(commands);  // composes every picture once
  for (auto _ : state) window.Draw(commands);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(commands.size()));
}
BENCHMARK(BM_DrawCachedPictures)->Unit(benchmark::kMicrosecond);

void BM_FirstUseOfPictures(benchmark::State& state) {
  Bench bench;
  desktop::DesktopWindow window({.scale = 1, .offscreen = true});
  if (!HasPicturesOrSkip(window, state)) return;
  auto commands = Bench::Boards(Fill::Pictures);
  for (auto _ : state) {
    state.PauseTiming();
    window.ForgetPictures();
    state.ResumeTiming();
    window.Draw(commands);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(commands.size()));
}
BENCHMARK(BM_FirstUseOfPictures)->Unit(benchmark::kMillisecond);

// The floors: the same two boards as plain rectangles, and as the placeholder tiles they replace.
void BM_DrawTiles(benchmark::State& state, Fill fill) {
  Bench bench;
  desktop::DesktopWindow window({.scale = 1, .offscreen = true});
  auto commands = Bench::Boards(fill);
  for (auto _ : state) window.Draw(commands);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(commands.size()));
}
BENCHMARK_CAPTURE(BM_DrawTiles, PlainRectangles, Fill::PlainRectangles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawTiles, PlaceholderTiles, Fill::Placeholders)->Unit(benchmark::kMicrosecond);

void BM_DrawEmptyFrame(benchmark::State& state) {
  Bench bench;
  desktop::DesktopWindow window({.scale = 1, .offscreen = true});
  for (auto _ : state) window.Draw({});
}
BENCHMARK(BM_DrawEmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
