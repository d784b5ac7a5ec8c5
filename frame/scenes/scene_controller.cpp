/*
 * Runs a scene controller's life from binding its view to closing. Show and Hide only queue
 * commands; the open flag changes later, in HandleShow and HandleHide, which ignore repeated calls
 * so that each hook runs once per change.
 */
#include "frame/scenes/scene_controller.h"

#include <memory>
#include <utility>

#include "frame/scenes/scene_commands.h"
#include "platform/async/scene_awaiter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

namespace hollin {

namespace {

// Keeps the closed controller alive until its scene is gone.
platform::async::Task<> FinishClose(std::unique_ptr<ISceneController> /*keep*/,
                                    platform::AsyncOperation* unload) {
  if (unload != nullptr) co_await *unload;
}

}  // namespace

std::string SceneControllerBase::SceneNameOf(std::string typeName) {
  // The strict comparison keeps a name that consists of the suffix alone, so the result is not
  // emptied.
  if (typeName.size() > CONTROLLER_SUFFIX.size() &&
      typeName.compare(typeName.size() - CONTROLLER_SUFFIX.size(), CONTROLLER_SUFFIX.size(),
                       CONTROLLER_SUFFIX) == 0) {
    typeName.resize(typeName.size() - CONTROLLER_SUFFIX.size());
  }
  return typeName;
}

void SceneControllerBase::Init() {
  OnInit();
  isInitialized_ = true;
}

// A second call returns an empty task. The scene pointer is read before the view object is
// destroyed, and the unload starts only if the scene is still loaded and is the one found under
// its name.
platform::async::Task<> SceneControllerBase::Close() {
  if (closed_) return {};
  closed_ = true;
  queue_.Cancel();
  OnDispose();
  platform::AsyncOperation* unload = nullptr;
  if (platform::GameObject* object = viewObject_.get()) {
    platform::Scene* scene = object->scene();
    platform::Object::Destroy(object);
    viewObject_.reset();
    view_ = nullptr;
    if (scene != nullptr && scene->isLoaded() &&
        platform::SceneManager::GetSceneByName(scene->name()) == scene) {
      unload = &platform::SceneManager::UnloadSceneAsync(*scene);
    }
  }
  // Ownership moves from the handler into the coroutine here, so this object may be gone once that
  // finishes; no member is touched afterwards.
  return FinishClose(SceneHandler::Release(*this), unload);
}

void SceneControllerBase::Show() {
  queue_.Add(std::make_shared<LoadSceneCommand>(GetRef(), true));
  queue_.Execute().Forget();
}

void SceneControllerBase::Hide() {
  queue_.Add(std::make_shared<HideSceneCommand>(GetRef()));
  queue_.Execute().Forget();
}

void SceneControllerBase::HandleShow() {
  if (isOpen_) return;
  isOpen_ = true;
  OnShow();
}

void SceneControllerBase::HandleHide() {
  if (!isOpen_) return;
  isOpen_ = false;
  OnHide();
}

void SceneControllerBase::HandleRefocus() {
  if (isOpen_) OnRefocus();
}

// The view is stored before Awake, so an override can already use GetView.
void SceneControllerBase::BindView(ISceneView& view, platform::GameObject& viewObject) {
  view_ = &view;
  viewObject_ = platform::Ptr<platform::GameObject>(&viewObject);
  Awake();
}

}  // namespace hollin
