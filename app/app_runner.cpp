#include "app/app_runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/demo_scene.h"
#include "frame/services/services.h"
#include "platform/cloud/backend.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/sprites.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#endif

namespace hollin::app {
namespace {

int RunHeadless(platform::Engine& engine, platform::FakeClock& clock, const CommandLine& options) {
  if (options.frames) {
    engine.RunFrames(*options.frames, options.stepSeconds);
    engine.Quit();
    return 0;
  }
  // Without a frame count the simulated clock keeps pace with the wall clock, so timers behave as in play.
  platform::SystemClock wall;
  double next = wall.RealtimeSeconds();
  while (!engine.IsQuitRequested() && !engine.hasQuit()) {
    clock.AdvanceSeconds(options.stepSeconds);
    engine.Step();
    next += options.stepSeconds;
    double wait = next - wall.RealtimeSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  engine.Quit();
  return 0;
}

int RunEngine(platform::Engine& engine, platform::FakeClock& clock, const CommandLine& options,
              bool headless) {
#ifdef HOLLIN_HAS_DESKTOP
  if (options.screenshot) {
    bool written = platform::desktop::WriteScreenshot(engine, options.scale, options.frames.value_or(1),
                                                      options.stepSeconds, *options.screenshot);
    engine.Quit();
    if (!written) std::fprintf(stderr, "hollin: no screenshot written to %s\n", options.screenshot->c_str());
    return written ? 0 : 1;
  }
  if (!headless) {
    try {
      return platform::desktop::RunWindowed(engine, clock, {.scale = options.scale}, options.frames);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "hollin: cannot open the window (%s); running headless\n", e.what());
    }
  }
#else
  (void)headless;
#endif
  return RunHeadless(engine, clock, options);
}

}  // namespace

int RunApp(const CommandLine& options, const char* scene) {
  bool headless = options.headless;
#ifndef HOLLIN_HAS_DESKTOP
  if (options.screenshot) {
    std::fprintf(stderr, "hollin: this build has no renderer for --screenshot\n");
    return 1;
  }
  if (!headless) {
    std::fprintf(stderr, "hollin: this build has no window; running headless\n");
    headless = true;
  }
#endif
  if (options.screenshot) headless = true;

  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "hollin: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  platform::cloud::Backend::Configure(options.cloudFile);

  // The device clock starts at the real time of launch and then moves with the simulated frames.
  platform::FakeClock clock(platform::SystemClock().UtcNow());

  platform::EngineOptions engineOptions;
  engineOptions.headless = headless;
  engineOptions.clock = &clock;
  engineOptions.dataDir = options.dataDir;
  engineOptions.contentDir = options.contentDir;
  engineOptions.isDevelopmentBuild = options.dev;
  engineOptions.headlessStepSeconds = options.stepSeconds;

  RegisterDemoScene();

  int code = 0;
  try {
    auto& engine = platform::Engine::Create(engineOptions);
    // Headless too: the draw list is what tests and tools read of a frame.
    platform::render::DrawListRecorder recorder(engine);
#ifdef HOLLIN_HAS_DESKTOP
    platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
#endif
    const char* first = scene ? scene : platform::IsSceneRegistered(FIRST_SCENE) ? FIRST_SCENE : DEMO_SCENE;
    platform::SceneManager::LoadSceneAsync(first, platform::LoadSceneMode::Single);
    code = RunEngine(engine, clock, options, headless);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hollin: %s\n", e.what());
    code = 1;
  }
  platform::Engine::Shutdown();
  // The quit has been handled (the save written); the services go now, in reverse order, while what
  // they unsubscribe from still exists, and before the backend they hold.
  hollin::Services::Clear();
  // Before static destruction, while the backend's workers can still be joined.
  platform::cloud::Backend::Shutdown();
  platform::render::FrameDrawList::Reset();
  platform::render::Sprites::Reset();
  return code;
}

}  // namespace hollin::app
