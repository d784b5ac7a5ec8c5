// The hollin executable: creates the engine, points it at the content and data folders and loads
// the game's first scene. Everything after that is the game's own boot.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/command_line.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"

namespace {

constexpr const char* FIRST_SCENE = "Start";

void RequestQuit(int) { platform::Application::Quit(); }

int RunHeadless(platform::Engine& engine, platform::FakeClock& clock, const hollin::app::CommandLine& options) {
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

}  // namespace

int main(int argc, char** argv) {
  auto parsed = hollin::app::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hollin: %s\n%s", parsed.error.c_str(), hollin::app::USAGE);
    return 2;
  }
  const hollin::app::CommandLine& options = parsed.options;
  if (options.help) {
    std::fputs(hollin::app::USAGE, stdout);
    return 0;
  }

  bool headless = options.headless;
  if (!headless) {
    // The desktop window is not part of this build yet.
    std::fprintf(stderr, "hollin: this build has no window; running headless\n");
    headless = true;
  }

  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "hollin: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  // The device clock starts at the real time of launch and then moves with the simulated frames.
  platform::FakeClock clock(platform::SystemClock().UtcNow());

  platform::EngineOptions engineOptions;
  engineOptions.headless = headless;
  engineOptions.clock = &clock;
  engineOptions.dataDir = options.dataDir;
  engineOptions.contentDir = options.contentDir;
  engineOptions.isDevelopmentBuild = options.dev;
  engineOptions.headlessStepSeconds = options.stepSeconds;

  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);

  int code = 0;
  try {
    auto& engine = platform::Engine::Create(engineOptions);
    if (platform::IsSceneRegistered(FIRST_SCENE)) {
      platform::SceneManager::LoadSceneAsync(FIRST_SCENE, platform::LoadSceneMode::Single);
    }
    code = RunHeadless(engine, clock, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hollin: %s\n", e.what());
    code = 1;
  }
  platform::Engine::Shutdown();
  return code;
}
