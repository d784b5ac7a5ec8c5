// The boot, headless: from loading "Start" to GameLoadedSignal, with the services that exist. Each
// iteration is a fresh engine; the frame count of the boot is reported next to the time.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_boot.h"
#include "frame/boot/boot_scene_controller.h"
#include "frame/boot/boot_table.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"

namespace {

// Times only the scene load and the frame loop; making the engine and tearing it down happen while
// the timer is paused.
void BM_BootToGameLoaded(benchmark::State& state) {
  platform::Debug::SetConsoleEnabled(false);
  hollin::app::InstallGame();
  const auto dataDir = std::filesystem::temp_directory_path() / "hollin-bench-boot-time";
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Saves left by the previous iteration would change what the boot has to do.
    std::filesystem::remove_all(dataDir);
    // The engine gets a pointer to this clock, so the clock must live until Shutdown at the end of
    // the same iteration.
    platform::FakeClock clock;
    platform::EngineOptions options;
    options.clock = &clock;
    options.dataDir = dataDir;
    options.useHostLocale = false;
    platform::Engine& engine = platform::Engine::Create(options);
    state.ResumeTiming();

    platform::SceneManager::LoadScene(hollin::BootSceneController::START_SCENE,
                                      platform::LoadSceneMode::Single);
    frames = 0;
    // The cap bounds a boot that never completes: 2000 steps of 1/60 s are about 33 s of game
    // time.
    while (frames < 2000) {
      // Looked up again each frame, as Get may return null.
      hollin::BootSceneController* boot = hollin::BootSceneController::Get();
      if (boot != nullptr && boot->LoadingComplete()) break;
      clock.AdvanceSeconds(1.0 / 60.0);
      engine.Step();
      ++frames;
    }

    state.PauseTiming();
    // These statics outlive an engine, so they are reset before the next iteration makes a new
    // one.
    hollin::Services::Clear();
    hollin::SceneHandler::Reset();
    hollin::ResetFrameHooks();
    hollin::TimeProviderStatic::Reset();
    platform::Engine::Shutdown();
    state.ResumeTiming();
  }
  // Holds the last iteration's count, since frames restarts at 0 each time.
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToGameLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
