/*
 * Builds the force-update screen and leads its button to the store. A click does not close the
 * screen, so it is still there when the player comes back without updating.
 */
#include "save/version_gates/force_update_scene_controller.h"

#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/version_gates/version_gates.h"

namespace hollin {
namespace {

void BuildForceUpdateScene(platform::Scene& /*scene*/) {
  auto& root = platform::GameObject::Create("ForceUpdate");
  auto& button = platform::GameObject::Create("UpdateButton", &root.transform());
  auto& view = root.AddComponent<ForceUpdateSceneView>();
  view.updateButton = &button.AddComponent<platform::ui::Button>();
}

PLATFORM_SCENE("ForceUpdate", &BuildForceUpdateScene);

}  // namespace

void ForceUpdateSceneController::Awake() {
  // Without a view or a wired button nothing is connected, and the screen still shows.
  if (ForceUpdateSceneView* view = View(); view != nullptr && view->updateButton != nullptr)
    view->updateButton->onClick +=
        platform::Delegate<void()>::From(this, &ForceUpdateSceneController::OnUpdateClicked);
}

void ForceUpdateSceneController::Hide() {
  // Hide returns without waiting for the closing to finish.
  Close().Forget();
}

void ForceUpdateSceneController::OnUpdateClicked() {
  // The click is tracked first, since opening the store can take the player out of the game.
  VersionGateEvents::Track(VersionGateEvents::UPDATE_POPUP, VersionGateEvents::ACTION,
                           VersionGateEvents::CLICKED_FORCE_UPDATE);
  VersionGates::OpenStore();
}

}  // namespace hollin
