// The one place that knows which front ends this build has: the desktop one exists only when SDL2 was
// found (HOLLIN_HAS_DESKTOP); the headless one always.

#include "app/front_end.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/headless_front_end.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "app/desktop_front_end.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/gui_draws.h"
#include "platform/engine/debug.h"
#endif

namespace hollin::app {

void RunFrameLoop(FrontEnd& frontEnd, platform::Engine& engine, platform::FakeClock& clock,
                  std::optional<int> frames) {
  int ran = 0;
  while (!engine.IsQuitRequested() && (!frames || ran < *frames)) {
    clock.AdvanceSeconds(frontEnd.BeginFrame(engine));
    engine.Step();
    ++ran;
    frontEnd.EndFrame();
  }
}

std::optional<FrontEndKind> ChooseFrontEnd(const CommandLine& options) {
#ifdef HOLLIN_HAS_DESKTOP
  if (options.screenshot) return FrontEndKind::Offscreen;
  return options.headless ? FrontEndKind::Headless : FrontEndKind::Window;
#else
  if (options.screenshot) {
    std::fprintf(stderr, "hollin: this build has no renderer for --screenshot\n");
    return std::nullopt;
  }
  if (!options.headless) std::fprintf(stderr, "hollin: this build has no window; running headless\n");
  return FrontEndKind::Headless;
#endif
}

void OnDisplayLost([[maybe_unused]] std::function<void()> end) {
#ifdef HOLLIN_HAS_DESKTOP
  platform::desktop::SetDisplayLostAction(std::move(end));
#endif
}

std::unique_ptr<FrontEnd> MakeFrontEnd(FrontEndKind kind, const CommandLine& options) {
#ifdef HOLLIN_HAS_DESKTOP
  // The window and the offscreen picture paint the canvases and the immediate GUI above them, laid out
  // into the draw list each frame (a frame in which nothing changed keeps the last list). A headless run
  // shows nothing and nobody reads its list, so it lays nothing out; tests that read a frame add the
  // sources themselves.
  auto painted = [](std::unique_ptr<FrontEnd> frontEnd) {
    platform::desktop::AddScreenDrawSources();
    return frontEnd;
  };
  if (kind == FrontEndKind::Offscreen) {
    try {
      return painted(std::make_unique<DesktopFrontEnd>(options, /*offscreen=*/true));
    } catch (const std::exception& e) {
      platform::Debug::LogError(std::string("Cannot take a screenshot: ") + e.what());
      return nullptr;
    }
  }
  if (kind == FrontEndKind::Window) {
    try {
      return painted(std::make_unique<DesktopFrontEnd>(options, /*offscreen=*/false));
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "hollin: cannot open the window (%s); running headless\n", e.what());
    }
  }
#else
  if (kind != FrontEndKind::Headless) throw std::logic_error("This build has only the headless front end");
#endif
  return std::make_unique<HeadlessFrontEnd>(options);
}

}  // namespace hollin::app
