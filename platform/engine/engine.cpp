#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/input.h"
#include "platform/engine/main_thread_dispatcher.h"
#include "platform/engine/object_store.h"
#include "platform/engine/parse_files.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/time.h"
#include "platform/engine/timing.h"

namespace platform {
namespace {

constexpr int MAX_FIXED_STEPS = 8;

Engine*& CurrentEngine() {
  static Engine* engine = nullptr;
  return engine;
}

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "hollin" / "device";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "hollin" / "device";
}

void ResetStaticState() {
  Time::Reset();
  PlayerLoop::Clear();
  MainThreadDispatcher::Clear();
  Input::Reset();
  Device::Reset();
  QualitySettings::Reset();
  Application::targetFrameRate = -1;
  Application::logMessageReceived.Clear();
}

}  // namespace

Engine& Engine::Create(EngineOptions options) {
  if (CurrentEngine()) throw std::logic_error("An engine is already running; shut it down first");
  CurrentEngine() = new Engine(std::move(options));
  return *CurrentEngine();
}

Engine* Engine::current() {
  return CurrentEngine();
}

void Engine::Shutdown() {
  Engine* engine = CurrentEngine();
  if (!engine) return;
  Application::state().playing = false;
  detail::ResetScenes();
  delete engine;
  CurrentEngine() = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (options_.clock) {
    clock_ = options_.clock;
  } else if (options_.headless) {
    ownClock_ = std::make_unique<FakeClock>(SystemClock().UtcNow());
    clock_ = ownClock_.get();
  } else {
    ownClock_ = std::make_unique<SystemClock>();
    clock_ = ownClock_.get();
  }
  // Whatever a previous run left behind goes first.
  detail::ResetScenes();
  ResetStaticState();
  Device::Set(options_.device);
  Device::SetUseHostLocale(options_.useHostLocale);

  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (std::string error = CreatePrivateFolder(options_.dataDir); !error.empty())
    Debug::LogError("Cannot create the data folder " + options_.dataDir.string() + ": " + error);
  for (const std::string& failure : TightenFolderContents(options_.dataDir))
    Debug::LogError("The data folder stays readable to others: " + failure);

  auto& app = Application::state();
  app = Application::State{};
  app.playing = true;
  app.editor = options_.isEditor;
  app.developmentBuild = options_.isDevelopmentBuild;
  app.identifier = options_.identifier;
  app.dataPath = options_.dataDir;
  Application::quitRequested.store(false);
  PlayerPrefs::SetStorageFolder(options_.dataDir);
  ContentRoot::SetPath(options_.contentDir);

  logListener_ = Debug::AddListener([](std::string_view message, std::string_view stack, LogType type) {
    Application::logMessageReceived.Invoke(message, stack, type);
  });

  startRealtime_ = lastRealtime_ = clock_->RealtimeSeconds();
}

Engine::~Engine() {
  // While the log still reaches the game: a failed write of the quit's preferences is logged here.
  PlayerPrefs::WaitForSave();
  Debug::RemoveListener(logListener_);
  // Back to an in-memory store and the default content folder, so nothing reaches the next engine.
  PlayerPrefs::SetStorageFolder({});
  ContentRoot::SetPath({});
  // What was read ahead for this run and not loaded goes with it. Not when an engine is made: the
  // program starts reading before it makes its engine.
  detail::ForgetReadAheads();
  ResetStaticState();
  Application::state() = Application::State{};
  Application::quitRequested.store(false);
}

void Engine::Step() {
  if (quit_) return;
  const double now = clock_->RealtimeSeconds();
  Time::realtimeSinceStartup = now - startRealtime_;
  if (paused_) {
    lastRealtime_ = now;
    return;
  }
  const double elapsed = std::max(0.0, now - lastRealtime_);
  lastRealtime_ = now;
  Time::unscaledDeltaTime =
      static_cast<float>(std::min(elapsed, static_cast<double>(Time::maximumDeltaTime)));
  Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
  ++Time::frameCount;
  Time::time += Time::deltaTime;
  Time::unscaledTime += Time::unscaledDeltaTime;

  auto& store = ObjectStore::Get();
  PlayerLoop::BeginFrame();

  MainThreadDispatcher::Drain();
  detail::RunSceneLoads();
  PlayerLoop::Run(Timing::Initialization);

  RunFixedSteps();

  Input::ApplyQueued();
  RunStage(FrameStage::Input);

  store.RunStarts();
  store.Tick(TickPhase::Update);
  PlayerLoop::Run(Timing::Update);
  RunStage(FrameStage::Update);
  store.RunInvokes(Time::time);

  store.Tick(TickPhase::LateUpdate);
  PlayerLoop::Run(Timing::LateUpdate);
  RunStage(FrameStage::LateUpdate);

  RunStage(FrameStage::Canvas);
  RunStage(FrameStage::Render);

  PlayerLoop::Run(Timing::PostLateUpdate);
  detail::RunSceneUnloads();
  store.RunDestroys(Time::time);
}

void Engine::RunFixedSteps() {
  const double step = Time::fixedDeltaTime;
  if (step <= 0) return;
  fixedAccumulator_ += Time::deltaTime;
  const float frameDelta = Time::deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= step && steps < MAX_FIXED_STEPS) {
    fixedAccumulator_ -= step;
    ++steps;
    Time::fixedTime += Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;  // code in a fixed step reads the step as its delta
    ObjectStore::Get().Tick(TickPhase::FixedUpdate);
    PlayerLoop::Run(Timing::FixedUpdate);
    RunStage(FrameStage::FixedUpdate);
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
  }
  // Steps beyond the cap are dropped rather than owed to later frames.
  if (fixedAccumulator_ >= step) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
}

void Engine::RunStage(FrameStage stage) {
  std::vector<std::size_t> ids;
  for (const auto& [id, entry] : stageHooks_) {
    if (entry.first == stage) ids.push_back(id);
  }
  for (std::size_t id : ids) {
    auto found = stageHooks_.find(id);
    if (found == stageHooks_.end()) continue;  // removed by an earlier hook
    auto hook = found->second.second;
    GuardedCall(hook);
  }
}

std::size_t Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
  std::size_t id = nextHookId_++;
  if (hook) stageHooks_.emplace(id, std::make_pair(stage, std::move(hook)));
  return id;
}

void Engine::RemoveStageHook(std::size_t id) {
  stageHooks_.erase(id);
}

FakeClock& Engine::RequireFakeClock(const char* what) const {
  auto* fake = dynamic_cast<FakeClock*>(clock_);
  if (!fake) throw std::logic_error(std::string(what) + " needs the engine to run on a FakeClock");
  return *fake;
}

void Engine::RunFrames(int count, double dtSeconds) {
  FakeClock& fake = RequireFakeClock("RunFrames");
  for (int i = 0; i < count && !IsQuitRequested(); ++i) {
    fake.AdvanceSeconds(dtSeconds);
    Step();
  }
}

void Engine::Run() {
  if (!options_.headless) throw std::logic_error("This build has no window: run the engine headless");
  FakeClock& fake = RequireFakeClock("A headless Run");
  while (!IsQuitRequested()) {
    fake.AdvanceSeconds(options_.headlessStepSeconds);
    Step();
  }
  Quit();
}

template <class F>
void Engine::Broadcast(F&& call) {
  for (auto& entry : ObjectStore::Get().AllBehaviours()) {
    SceneComponent* behaviour = entry.get();
    if (behaviour && behaviour->enableCalled_) GuardedCall([&] { call(*behaviour); });
  }
}

void Engine::SetPaused(bool paused) {
  if (quit_ || paused == paused_) return;
  if (paused) {
    if (focused_) {
      focused_ = false;
      Broadcast([](SceneComponent& b) { b.OnApplicationFocus(false); });
    }
    paused_ = true;
    Broadcast([](SceneComponent& b) { b.OnApplicationPause(true); });
    PlayerPrefs::Save();
  } else {
    paused_ = false;
    lastRealtime_ = clock_->RealtimeSeconds();  // the time away is not a frame
    Broadcast([](SceneComponent& b) { b.OnApplicationPause(false); });
    if (!focused_) {
      focused_ = true;
      Broadcast([](SceneComponent& b) { b.OnApplicationFocus(true); });
    }
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (quit_ || hasFocus == focused_) return;
  focused_ = hasFocus;
  Broadcast([hasFocus](SceneComponent& b) { b.OnApplicationFocus(hasFocus); });
}

void Engine::Quit() {
  if (quit_) return;
  TellQuit();
  detail::ResetScenes();
  quit_ = true;
}

void Engine::QuitKeepingObjects() {
  if (quit_) return;
  TellQuit();
  quit_ = true;
}

void Engine::TellQuit() {
  Application::quitRequested.store(true);
  Broadcast([](SceneComponent& b) { b.OnApplicationQuit(); });
  PlayerPrefs::Save();
  Application::state().playing = false;
}

bool Engine::IsQuitRequested() const {
  return quit_ || Application::quitRequested.load();
}

}  // namespace platform
