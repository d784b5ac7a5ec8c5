/*
 * Finds the scene objects that flights need and converts a source's position into the container's
 * coordinates. The getters look their owners up on each call and keep nothing, so a result should
 * be fetched again rather than held while scenes come and go.
 */
#include "economy/doobering/doobering_agent_project_references_resolver.h"

#include "city/i_world_camera_hook.h"
#include "economy/doobering/doobering_scene_controller.h"
#include "economy/doobering/doobering_service.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rect_transform_utility.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

bool ADooberingAgentProjectReferencesResolver::LocalPointInContainer(const platform::Transform& transform,
                                                                     platform::Vector3& local) const {
  platform::ui::RectTransform* container = DooberingContainer();
  if (container == nullptr) return false;
  platform::Vector2 screen;
  // The kind of transform decides the path: a UI rectangle's x and y are used as they are, and
  // only a world object needs the camera, so UI sources work without one.
  if (dynamic_cast<const platform::ui::RectTransform*>(&transform) != nullptr) {
    screen = platform::Vector2(transform.position().x, transform.position().y);
  } else {
    const platform::render::Camera* camera = MainGameCamera();
    if (camera == nullptr) return false;
    screen = platform::ui::RectTransformUtility::WorldToScreenPoint(camera, transform.position());
  }
  platform::Vector2 point;
  // local is written only after this succeeds, so on a false return the caller's value is
  // unchanged.
  if (!platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, screen, nullptr,
                                                                              point))
    return false;
  // Zero depth puts the point in the container's own plane.
  local = platform::Vector3(point.x, point.y, 0);
  return true;
}

platform::Transform* DooberingAgentProjectReferencesResolver::PoolsRoot() const {
  GameUiSceneController* hud = GameUiSceneController::Get();
  // Both the controller and its view may be absent, so each step is checked before the next.
  GameUiSceneView* view = hud != nullptr ? hud->View() : nullptr;
  return view != nullptr ? view->poolsRoot.get() : nullptr;
}

platform::ui::RectTransform* DooberingAgentProjectReferencesResolver::DooberingContainer() const {
  DooberingSceneController* scene = DooberingSceneController::Get();
  DooberingSceneView* view = scene != nullptr ? scene->View() : nullptr;
  return view != nullptr ? view->dooberContainer.get() : nullptr;
}

platform::render::Camera* DooberingAgentProjectReferencesResolver::MainGameCamera() const {
  return Hook<IWorldCameraHook>::Get().MainGameCamera();
}

DooberTargetsManager* DooberingAgentProjectReferencesResolver::DooberTargetsManager() const {
  DooberingService* service = DooberingService::TryGet();
  // Null tells the agent that it cannot look up a replacement target, and CheckTarget then ends
  // the flight.
  return service != nullptr ? &service->TargetsManager() : nullptr;
}

}  // namespace hollin
