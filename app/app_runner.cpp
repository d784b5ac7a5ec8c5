#include "app/app_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/demo_scene.h"
#include "app/front_end.h"
#include "frame/services/services.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/http_client.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/pipeline_settings.h"
#include "platform/render/sprites.h"
#include "ui/localization/localization_service.h"
#include "ui/states/ui_state_config.h"

namespace hollin::app {
namespace {

enum class Teardown { Full, ForExit };

// Before the process ends without tearing down: what a worker still writes to the cloud database is
// waited for (the database is left as a kill would leave it, which loses nothing committed), and the
// quit's preferences, written on a worker, which _Exit would cut off.
void WaitForWritesBeforeExit() {
  if (auto* backend = platform::cloud::Backend::Find()) backend->JoinWorkers();
  platform::PlayerPrefs::WaitForSave();
}

// Runs the frames on the front end (null: it could not be made), writes the screenshot when one is
// asked for, and quits the engine. Returns the exit code: 1 for a missing screenshot or a fatal error.
int RunEngine(platform::Engine& engine, platform::FakeClock& clock, const CommandLine& options,
              FrontEnd* frontEnd, Teardown teardown) {
  // A screenshot is of the last of --frames N frames, one by default.
  std::optional<int> frames = options.screenshot ? options.frames.value_or(1) : options.frames;
  if (frontEnd) RunFrameLoop(*frontEnd, engine, clock, frames);
  bool written = true;
  if (options.screenshot) written = frontEnd && frontEnd->WriteScreenshot(*options.screenshot);
  if (teardown == Teardown::ForExit) {
    engine.QuitKeepingObjects();
  } else {
    engine.Quit();
  }
  if (!written) std::fprintf(stderr, "hollin: no screenshot written to %s\n", options.screenshot->c_str());
  // Read before the engine shuts down, which forgets it.
  if (platform::Application::hasFatalError()) {
    std::fprintf(stderr, "hollin: stopped by a fatal error: %s\n",
                 platform::Application::fatalError().c_str());
    return 1;
  }
  return written ? 0 : 1;
}

int Run(const CommandLine& options, const char* scene, Teardown teardown) {
  std::optional<FrontEndKind> frontEndKind = ChooseFrontEnd(options);
  if (!frontEndKind) return 1;

  if (std::string error = platform::CreatePrivateFolder(options.dataDir); !error.empty()) {
    std::fprintf(stderr, "hollin: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                 error.c_str());
    return 1;
  }

  platform::cloud::Backend::Configure(options.cloudFile);

  // The device clock starts at the real time of launch and then moves with the simulated frames.
  platform::FakeClock clock(platform::SystemClock().UtcNow());

  platform::EngineOptions engineOptions;
  engineOptions.headless = RunsHeadless(*frontEndKind);
  engineOptions.clock = &clock;
  engineOptions.dataDir = options.dataDir;
  engineOptions.contentDir = options.contentDir;
  engineOptions.isDevelopmentBuild = options.dev;
  engineOptions.headlessStepSeconds = options.stepSeconds;

  RegisterDemoScene();

  int code = 0;
  try {
    auto& engine = platform::Engine::Create(engineOptions);
    // A new or changed cloud database is made or checked on a worker while the first scene loads.
    if (!platform::cloud::IsServerUrl(options.cloudFile.string())) {
      platform::cloud::Backend::Default().OpenServerInBackground();
    }
    // Read while the configs load; the UI service makes its states from them a few frames later.
    platform::Resources::ReadAheadConfigs(UIStateConfig::RESOURCES_FOLDER);
    LocalizationService::ReadAheadTable();
    // Headless too: the draw list is what tests and tools read of a frame.
    platform::render::DrawListRecorder recorder(engine);
    const char* first = scene ? scene : platform::IsSceneRegistered(FIRST_SCENE) ? FIRST_SCENE : DEMO_SCENE;
    platform::SceneManager::LoadSceneAsync(first, platform::LoadSceneMode::Single);
    // The window found its display gone mid-frame: the run ends there as a quit ends it (the game is
    // saved), without tearing down.
    OnDisplayLost([&engine] {
      std::fprintf(stderr, "hollin: the display went away; the game is saved and stops\n");
      engine.QuitKeepingObjects();
      WaitForWritesBeforeExit();
    });
    std::unique_ptr<FrontEnd> frontEnd = MakeFrontEnd(*frontEndKind, options);
    code = RunEngine(engine, clock, options, frontEnd.get(), teardown);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hollin: %s\n", e.what());
    code = 1;
  }
  OnDisplayLost(nullptr);
  if (teardown == Teardown::ForExit) {
    WaitForWritesBeforeExit();
    return code;
  }
  // Shutdown waits too, but after the log's listeners go: a failure here still reaches them.
  platform::PlayerPrefs::WaitForSave();
  platform::Engine::Shutdown();
  // The quit has been handled (the save written); the services go now, in reverse order, while what
  // they unsubscribe from still exists, and before the backend they hold.
  hollin::Services::Clear();
  // Before static destruction, while the backend's workers can still be joined.
  platform::cloud::Backend::Shutdown();
  platform::render::FrameDrawList::Reset();
  platform::render::Sprites::Reset();
  platform::render::RenderPipeline::ResetSettings();
  return code;
}

}  // namespace

int RunApp(const CommandLine& options, const char* scene) {
  return Run(options, scene, Teardown::Full);
}

void RunAppAndExit(const CommandLine& options) {
  const int code = Run(options, nullptr, Teardown::ForExit);
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace hollin::app
