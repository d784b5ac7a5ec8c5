#pragma once
// Whether the pointer is over the UI, and which UI elements or world objects lie under a point. UI
// elements are objects on the layer "UI"; hit tests read the canvases as they are and add nothing to
// them. Main thread.

#include <span>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math/vector2.h"

namespace hollin {

struct GraphicsHelper {
  static constexpr const char* UI_LAYER = "UI";
  // The layer number of UI_LAYER, looked up once.
  static int uiLayer();

  // True when a current touch's finger is over a UI object of the scene's input module.
  static bool IsFingerOverUI();
  // Every UI object hit at each point, canvas by canvas and point by point; repeats kept.
  static std::vector<platform::GameObject*> GetOverLappingElement(std::span<const platform::Vector2> points);
  static std::vector<platform::GameObject*> GetUIElementOverlappingWithUI(platform::Vector2 position);
  // At the element's position, or (not onlyCenter) at that position plus and minus its rectangle's
  // minimum corner. Empty for an object without a rectangle.
  static std::vector<platform::GameObject*> GetUIElementOverlappingWithUI(const platform::GameObject& element,
                                                                          bool onlyCenter);
  // A UI object: among the UI hits at the pointer; a world object: IsOver3dObject.
  static bool IsObjectUnderNeathFinger(const platform::GameObject& object);
  // The first physics hit of a ray of length 100 from the main camera through the pointer is `object`.
  static bool IsOver3dObject(const platform::GameObject& object);
};

}  // namespace hollin
