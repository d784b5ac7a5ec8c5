// The "Doobering" scene as an editor would have wired it: a canvas above the other screens with one
// full-screen container that catches no taps.

#include "economy/doobering/doobering_scene_controller.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/scenes/scene_handler.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace hollin {

void DooberingSceneView::Awake() {
  sortOrderOverride = DooberingSceneController::SORTING_ORDER;
  SetSortOrder(0);
  SceneHandler::Create<DooberingSceneController>().BindView(*this, gameObject());
}

namespace {

void BuildDooberingScene(platform::Scene& /*scene*/) {
  platform::GameObject& root = SceneWidgets::CanvasRoot("Doobering", DooberingSceneController::SORTING_ORDER);
  auto& view = root.AddComponent<DooberingSceneView>();
  view.canvas = root.GetComponent<platform::ui::Canvas>();
  view.interfaceConfig = ConfigService::LoadIfPresent<InterfaceConfig>();
  view.dooberContainer =
      &platform::ui::RectOf(SceneWidgets::UiStretched(root.transform(), "DooberContainer"));
}

PLATFORM_SCENE("Doobering", &BuildDooberingScene);

}  // namespace

}  // namespace hollin
