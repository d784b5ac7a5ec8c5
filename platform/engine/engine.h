#pragma once
// The engine: owns the frame loop. One engine at a time; Shutdown resets every piece of static engine
// state (time, frame phases, scenes, objects, input, device) so that the next engine starts clean.
//
// One frame (Step):
//   clock -> Initialization (main-thread dispatch, pending scene loads, Initialization continuations)
//   -> fixed steps (FixedUpdate hooks, FixedUpdate continuations; at most 8 per frame)
//   -> input -> Start, Update hooks, Update continuations, delayed Invoke calls
//   -> LateUpdate hooks, LateUpdate continuations -> canvas -> render
//   -> PostLateUpdate continuations, scene unloads, deferred destroys.
// Later modules add their work to a stage with AddStageHook; it runs after the stage's own work.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/device.h"

namespace platform {

enum class FrameStage { FixedUpdate, Input, Update, LateUpdate, Canvas, Render };

struct EngineOptions {
  bool headless = true;
  // Null: a fake clock started at the current time when headless, the machine's clock otherwise.
  Clock* clock = nullptr;
  // persistentDataPath; empty: $XDG_DATA_HOME/hollin/device (or ~/.local/share/hollin/device).
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  DeviceProfile device;
  bool isEditor = false;
  bool isDevelopmentBuild = false;
  // Whether HOLLIN_LOCALE / LANG override the profile's locale.
  bool useHostLocale = true;
  std::string identifier = "com.hollin.game";
  // Game time of one headless Run frame.
  double headlessStepSeconds = 1.0 / 60.0;
};

class Engine {
 public:
  // Throws std::logic_error while another engine exists.
  static Engine& Create(EngineOptions options);
  static Engine* current();
  // Destroys every object and the engine, and resets the static state. No-op without an engine.
  static void Shutdown();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }
  Clock& clock() const { return *clock_; }

  // One frame; nothing runs while paused or after Quit.
  void Step();
  // Advances the fake clock by dt before each frame; stops early when quitting was asked for.
  // Throws std::logic_error when the engine's clock is not a FakeClock.
  void RunFrames(int count, double dtSeconds = 1.0 / 60.0);
  // Headless: frames of headlessStepSeconds on the fake clock until quitting is asked for, then Quit.
  void Run();

  // Pausing takes focus first: OnApplicationFocus(false), then OnApplicationPause(true); resuming
  // reverses it. Only changes are reported. Preferences are saved when pausing.
  void SetPaused(bool paused);
  bool isPaused() const { return paused_; }
  void SetFocus(bool hasFocus);
  bool hasFocus() const { return focused_; }

  // OnApplicationQuit on every active behaviour, save preferences, then destroy every object.
  void Quit();
  // The same without destroying anything: for a process that ends right after, whose memory goes with
  // it. Shutdown still destroys every object when it runs.
  void QuitKeepingObjects();
  bool IsQuitRequested() const;
  bool hasQuit() const { return quit_; }

  std::size_t AddStageHook(FrameStage stage, std::function<void()> hook);
  void RemoveStageHook(std::size_t id);

 private:
  explicit Engine(EngineOptions options);
  ~Engine();

  void RunStage(FrameStage stage);
  void RunFixedSteps();
  template <class F>
  void Broadcast(F&& call);
  FakeClock& RequireFakeClock(const char* what) const;
  void TellQuit();

  EngineOptions options_;
  std::unique_ptr<Clock> ownClock_;
  Clock* clock_ = nullptr;
  double startRealtime_ = 0;
  double lastRealtime_ = 0;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
  std::size_t logListener_ = 0;
  std::map<std::size_t, std::pair<FrameStage, std::function<void()>>> stageHooks_;
  std::size_t nextHookId_ = 1;
};

}  // namespace platform
