/*
 * Forwards clearing and activation to the engine objects, and turns scene positions and boxes into
 * screen coordinates. The object overload of Find2dBounds picks one source of bounds and hands it
 * to the box overload for projection. GetScreenPosition keeps the y the camera returns, whereas
 * projected bounds measure y from the top, so the two cannot be mixed without converting.
 */
#include "frame/utils/scene_component_extensions.h"

#include <algorithm>
#include <limits>

#include "frame/utils/object_extension_methods.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/component.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace hollin {

void SceneComponentExtensions::Clear(platform::Transform& transform) {
  ObjectExtensionMethods::ClearHierarchy(transform);
}

void SceneComponentExtensions::Clear(const platform::Component& component) {
  ObjectExtensionMethods::ClearHierarchy(component.transform());
}

void SceneComponentExtensions::SetActive(const platform::Component& component, bool active) {
  component.gameObject().SetActive(active);
}

platform::Vector3 SceneComponentExtensions::GetScreenPosition(const platform::Transform& transform,
                                                              const platform::render::Camera& camera) {
  // The run-time type decides, so a UI rectangle passed as a plain Transform is still recognised.
  if (dynamic_cast<const platform::ui::RectTransform*>(&transform) != nullptr) {
    return transform.position();
  }
  return camera.WorldToScreenPoint(transform.position());
}

platform::Rect SceneComponentExtensions::Find2dBounds(const platform::Bounds& worldBounds,
                                                      const platform::render::Camera& camera) {
  const platform::Vector3 low = worldBounds.min();
  const platform::Vector3 high = worldBounds.max();
  const float screenHeight = static_cast<float>(platform::Screen::height());
  // The extremes start inverted, so the first corner replaces all four.
  float xMin = std::numeric_limits<float>::max();
  float yMin = std::numeric_limits<float>::max();
  float xMax = std::numeric_limits<float>::lowest();
  float yMax = std::numeric_limits<float>::lowest();
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner selects low or high on one axis: corner 5 (binary 101) is high.x, low.y,
    // high.z.
    const platform::Vector3 world{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                  (corner & 4) != 0 ? high.z : low.z};
    const platform::Vector3 screen = camera.WorldToScreenPoint(world);
    // On a screen 1080 high, a y of 1000 becomes 80. The flip reverses the vertical order, so
    // minimum and maximum are taken after it.
    const float y = screenHeight - screen.y;
    xMin = std::min(xMin, screen.x);
    xMax = std::max(xMax, screen.x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  return platform::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::optional<platform::Rect> SceneComponentExtensions::Find2dBounds(const platform::GameObject& object,
                                                                     const platform::render::Camera& camera) {
  const IWorldBoundsSource* chosen = nullptr;
  for (const IWorldBoundsSource* source : object.GetComponents<IWorldBoundsSource>()) {
    // A clickable wins wherever it stands in the list. The first other source is only remembered,
    // because the renderer ranks above it.
    if (source->IsTutorialClickable()) return Find2dBounds(source->WorldBounds(), camera);
    if (chosen == nullptr) chosen = source;
  }
  if (const auto* renderer = object.GetComponent<platform::render::Renderer>())
    return Find2dBounds(renderer->bounds(), camera);
  if (chosen != nullptr) return Find2dBounds(chosen->WorldBounds(), camera);
  // This rectangle does not pass through the camera.
  if (const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&object.transform()))
    return rect->rect();
  return std::nullopt;
}

}  // namespace hollin
