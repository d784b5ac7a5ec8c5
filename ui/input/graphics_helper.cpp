/*
 * Finger checks read the enter object the input module holds for each touch, while element queries
 * cast fresh rays into the root canvases and keep the hits on the UI layer. The element overloads
 * reduce their input to a list of points for GetOverLappingElement. IsObjectUnderNeathFinger takes
 * the canvas path for an object with a RectTransform and the physics ray for one without.
 */
#include "ui/input/graphics_helper.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "ui/input/extended_input_module.h"

namespace hollin {

namespace {

constexpr float WORLD_RAY_LENGTH = 100;

platform::Vector2 PointerPosition() {
  const platform::Vector3 position = platform::Input::mousePosition();
  return {position.x, position.y};
}

}  // namespace

int GraphicsHelper::uiLayer() {
  static const int layer = platform::physics::LayerMask::NameToLayer(UI_LAYER);
  return layer;
}

bool GraphicsHelper::IsFingerOverUI() {
  // Without a live module, or with no current touch, the answer is false.
  ExtendedInputModule* module = ExtendedInputModule::instance.get();
  if (!module) return false;
  for (const platform::Touch& touch : platform::Input::touches()) {
    const platform::GameObject* pressed = module->PressedUiElement(touch.fingerId);
    if (pressed && pressed->layer == uiLayer()) return true;
  }
  return false;
}

std::vector<platform::GameObject*> GraphicsHelper::GetOverLappingElement(
    std::span<const platform::Vector2> points) {
  std::vector<platform::GameObject*> elements;
  std::vector<platform::ui::RaycastResult> hits;
  for (const platform::ui::Canvas* canvas : platform::ui::Canvas::SortedCanvases()) {
    // A root canvas's hit test covers its nested canvases.
    if (!canvas->isRootCanvas()) continue;
    for (const platform::Vector2 point : points) {
      // The buffer is shared by all points and canvases; emptying it here keeps an earlier hit
      // from being pushed again.
      hits.clear();
      platform::ui::GraphicRaycaster::RaycastCanvas(*canvas, point, hits);
      for (const platform::ui::RaycastResult& hit : hits) {
        platform::GameObject* object = hit.gameObject.get();
        if (object && object->layer == uiLayer()) elements.push_back(object);
      }
    }
  }
  return elements;
}

std::vector<platform::GameObject*> GraphicsHelper::GetUIElementOverlappingWithUI(platform::Vector2 position) {
  return GetOverLappingElement(std::span<const platform::Vector2>(&position, 1));
}

std::vector<platform::GameObject*> GraphicsHelper::GetUIElementOverlappingWithUI(
    const platform::GameObject& element, bool onlyCenter) {
  const auto* rect = element.GetComponent<platform::ui::RectTransform>();
  if (!rect) return {};
  const platform::Vector3 world = rect->position();
  const platform::Vector2 position{world.x, world.y};
  if (onlyCenter) return GetUIElementOverlappingWithUI(position);
  const platform::Vector2 corner = rect->rect().min();
  // With position (100, 50) and minimum corner (-20, -10) the points are (80, 40) and (120, 60).
  // An element under both is returned twice.
  const platform::Vector2 points[] = {position + corner, position - corner};
  return GetOverLappingElement(points);
}

bool GraphicsHelper::IsObjectUnderNeathFinger(const platform::GameObject& object) {
  if (!object.GetComponent<platform::ui::RectTransform>()) return IsOver3dObject(object);
  const auto elements = GetUIElementOverlappingWithUI(PointerPosition());
  // Matches by address, so the object itself must be hit and be on the UI layer; a hit on its
  // child does not count.
  return std::find(elements.begin(), elements.end(), &object) != elements.end();
}

bool GraphicsHelper::IsOver3dObject(const platform::GameObject& object) {
  const platform::render::Camera* camera = platform::render::Camera::main();
  if (!camera) return false;
  const platform::Ray ray = camera->ScreenPointToRay(platform::Input::mousePosition());
  platform::physics::RaycastHit hit;
  if (!platform::physics::Physics::Raycast(ray, hit, WORLD_RAY_LENGTH)) return false;
  // Compares the object that owns the hit transform, so hitting a parent or child of `object`
  // gives false.
  return hit.transform && &hit.transform->gameObject() == &object;
}

}  // namespace hollin
