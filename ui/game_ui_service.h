#pragma once
// Decides what is on screen. It keeps the loaded scene controllers with their views, a stack of the
// controllers open as screens or popups (those whose UI state is not None), and the current UI state,
// which shows and hides the registered HUD groups as the state's UIStateConfig says.
//
// Showing a controller pushes it and applies its state; hiding it pops the stack when the top has the
// same state (by state, not by identity) and returns to the state below. With shouldApply false (a
// tutorial decides the state) the stack changes and the state does not. State changes are reported
// through OnStateChanged in the late-update phase, at most once per frame: the state before the first
// change and the one after the last, even when they are equal.
//
// The frame reaches it through Hook<IGameUIService>, installed at Start unless a test installed a double
// first. A controller that is closed behind the service's back leaves the stack and the registry the
// next time they are used. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/services/abstract_service.h"
#include "frame/utils/stopwatch_collection.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace hollin {

class ICloudSignInDialogHook;
class SceneViewBase;
class UIGroup;
class UIStateConfig;

class GameUIService final : public AbstractService<GameUIService> {
 public:
  using StateChangedEvent = platform::Event<UIState, UIState>;
  using ControllerPredicate = std::function<bool(const ISceneController&)>;

  static constexpr const char* SCENES_INIT_STOPWATCHES = "Scenes initialise";

  // Loads and checks the UI state configs and registers the late-update report.
  GameUIService();
  ~GameUIService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;
  void OnApplicationQuit() override;

  // Loads the scene of the controller once, registers and initialises its controller and shows it when
  // asked; a scene loaded or loading already is shown whatever shouldShow says.
  platform::async::Task<> Load(SceneRef scene, bool shouldApply, bool shouldShow);
  // Throw for a type without a registered controller.
  void Show(const SceneRef& scene, bool shouldApply);
  void Hide(const SceneRef& scene, bool shouldApply);
  // Forgets the registered controller of that type, nothing else.
  void Close(const SceneRef& scene);

  template <class T>
  platform::async::Task<> Load(bool shouldApply, bool shouldShow) {
    return Load(T::Ref(), shouldApply, shouldShow);
  }
  template <class T>
  void Show(bool shouldApply) {
    Show(T::Ref(), shouldApply);
  }
  template <class T>
  void Hide(bool shouldApply) {
    Hide(T::Ref(), shouldApply);
  }
  template <class T>
  void Close() {
    Close(T::Ref());
  }

  // Throws for a controller registered already.
  void Register(ISceneController& controller);
  void Unregister(ISceneController& controller);
  // A group with an empty or "None" name is refused with a logged error.
  void Register(UIGroup& group);
  void Unregister(UIGroup& group);

  void ApplyUIState(UIState current);
  void ApplyUIState(UIState previous, UIState current);

  // The state of the top controller; None for an empty stack.
  UIState UIStackState() const;
  UIState CurrentUiState() const { return currentUiState_; }
  // Top first.
  std::vector<ISceneController*> ControllersStack() const;
  // Hides the stacked controllers from the top down to the first that `stop` accepts, never the bottom
  // one; then shows the top and applies its state.
  void DismissStack(const ControllerPredicate& stop = {});
  bool StackContains(const ControllerPredicate& predicate) const;

  // The HUD's view: drawn over the screens the player plays on (those whose state `isPlayScreen`
  // accepts) and under every screen stacked over them, so that a popup's dimmed backdrop covers the HUD
  // too and takes the taps meant for what lies under it. Placed again whenever the stack changes; null
  // forgets it.
  void SetPlayScreensOverlay(SceneViewBase* view, std::function<bool(UIState)> isPlayScreen = {});

  void InitControllers();
  void LogSceneInitTimes();
  // From now on pushes and pops are ignored: the controllers are about to close.
  void StartDisposeFlow();

  // The back button (or a prompt) closing the top screen; in World it offers to quit instead.
  void DismissOpenPopup(bool backButtonPopupDismissRequest);

  // The quit-game popup the back button opens in World; the generic popups set it.
  std::function<void()> showQuitGamePopup;

  StateChangedEvent OnStateChanged;

 private:
  struct Registered {
    std::type_index type;
    ISceneController* controller;
    std::string typeName;
  };
  struct Stacked {
    std::type_index type;
    ISceneController* controller;
  };
  class FrameHook;

  static bool IsLive(std::type_index type, const ISceneController* controller);
  void Prune();
  Registered* FindRegistered(std::type_index type);
  ISceneController& RequireRegistered(const SceneRef& scene);
  bool IsRegistered(const ISceneController& controller) const;
  bool IsStacked(const ISceneController& controller) const;
  ISceneController* Top() const;

  void ShowSceneView(ISceneController& controller);
  void HideSceneView(ISceneController& controller);
  void RefocusSceneView(ISceneController& controller);
  void PushUIState(ISceneController& controller, bool apply);
  void PopUIState(bool apply);
  void SortViews();
  void PlacePlayScreensOverlay();
  void InitTimed(const Registered& entry);
  void ReportStateChanged(UIState previous, UIState current);
  void OnLateUpdateTick();
  bool IsLoading(std::type_index type) const;
  void StopLoading(std::type_index type);

  UIState currentUiState_ = UIState::None;
  std::vector<const UIStateConfig*> uiStateConfigs_;
  std::vector<UIGroup*> uiGroups_;
  std::vector<Registered> controllerDict_;
  std::vector<std::type_index> loadingSceneControllers_;
  std::vector<Stacked> controllersStack_;  // bottom first
  platform::Ptr<SceneViewBase> playScreensOverlay_;
  std::function<bool(UIState)> isPlayScreen_;
  StopwatchCollection stopwatchCollectionScenesInit_{SCENES_INIT_STOPWATCHES};
  bool shouldAutoInitializeControllers_ = false;
  bool isDisposing_ = false;
  bool isDisposed_ = false;
  bool tickRegistered_ = false;
  std::optional<UIState> previousUIState_;
  std::optional<UIState> newUiState_;
  std::unique_ptr<FrameHook> frameHook_;
  // Installed while the service runs: the render pipeline's switches and the cloud sign-in dialogs.
  std::unique_ptr<IGraphicsParametersHook> graphicsParameters_;
  std::unique_ptr<ICloudSignInDialogHook> cloudDialogs_;
};

}  // namespace hollin
