#pragma once
// The boot: registers and starts the services in the order of the boot table, loads the game scenes,
// then runs the loading-complete batch, which ends with GameLoadedSignal. Reload tears the run down and
// loads "Start" again; only the save files and the device preferences survive it.

#include <chrono>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class EventSystem;
}

namespace hollin {

class BootSceneView;

class BootSceneController final : public ASceneController<BootSceneController, BootSceneView> {
 public:
  static constexpr std::string_view START_SCENE = "Start";
  static constexpr std::string_view START_LOADING_SCREEN_EVENT = "startloadingscreen";
  static constexpr int HIDE_LOADER_WAIT_MS = 650;

  // True once the loading-complete batch has run up to GameLoadedSignal.
  bool LoadingComplete() const { return loadingComplete_; }

  // Cancels the boot, stops the tweens, closes every controller newest first, disposes every service,
  // destroys the persistent objects and loads "Start" alone.
  static void Reload();

  // Marks the load of "Start": the boot's time is measured from here.
  static void MarkBootStart();
  // Frames and wall milliseconds from "Start" to the last GameLoadedSignal (-1 before one).
  static int LastBootFrames();
  static double LastBootMilliseconds();

  void Awake() override;

 private:
  void RegisterEventSystem();
  void OnBeforeScenesLoad();
  platform::async::Task<> HideLoader(platform::async::CancellationToken token);
  void StartLoadingComplete();
  void GameplayActivation();
  void FinishLoading();

  platform::ui::EventSystem* eventSystem_ = nullptr;
  bool loadingComplete_ = false;
};

class BootSceneView final : public ASceneView<BootSceneView, BootSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::EventSystem* eventSystem = nullptr;
  platform::GameObject* loader = nullptr;
};

}  // namespace hollin
