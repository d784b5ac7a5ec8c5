#pragma once
// Scene controllers: one per type, created by its view when its scene loads, alive until closed.
//
// Show and Hide go through the controller's own command queue and the UI service; the UI service
// answers with HandleShow / HandleHide / HandleRefocus, which run the On... hooks. Init runs OnInit and
// then marks the controller initialised (an override of Init calls the base last).

#include <string>
#include <typeindex>

#include "frame/commands/command_queue.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_handler.h"
#include "frame/utils/type_name.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
}

namespace hollin {

class SceneControllerBase : public ISceneController {
 public:
  static constexpr std::string_view CONTROLLER_SUFFIX = "SceneController";
  // "SpinnerSceneController" -> "Spinner".
  static std::string SceneNameOf(std::string typeName);

  void Init() override;
  void Awake() override {}
  platform::async::Task<> Close() override;
  void Show() override;
  void Hide() override;
  hollin::UIState UIState() const override { return hollin::UIState::None; }
  bool IsOpen() const override { return isOpen_; }
  bool IsInitialized() const override { return isInitialized_; }
  ISceneView* GetView() const override { return view_; }

  CommandQueue& GetCommandQueue() { return queue_; }
  virtual SceneRef GetRef() const = 0;

  // Called by the UI service.
  void HandleShow();
  void HandleHide();
  void HandleRefocus();

  // Called by the view when it binds itself.
  void BindView(ISceneView& view, platform::GameObject& viewObject);

 protected:
  virtual void OnShow() {}
  virtual void OnRefocus() {}
  virtual void OnHide() {}
  virtual void OnInit() {}
  virtual void OnDispose() {}

 private:
  CommandQueue queue_;
  ISceneView* view_ = nullptr;
  platform::Ptr<platform::GameObject> viewObject_;
  bool isOpen_ = false;
  bool isInitialized_ = false;
  bool closed_ = false;
};

template <class TController, class TView>
class ASceneController : public SceneControllerBase {
 public:
  // The live controller of this type, or null before its scene made it.
  static TController* Get() { return SceneHandler::Get<TController>(); }
  static SceneRef Ref() {
    return SceneRef{std::type_index(typeid(TController)), SceneNameOf(TypeName<TController>())};
  }
  SceneRef GetRef() const override { return Ref(); }

  TView* View() const { return static_cast<TView*>(SceneControllerBase::GetView()); }
};

}  // namespace hollin
