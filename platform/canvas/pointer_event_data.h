#pragma once
// What the event system knows about one pointer: the mouse buttons (ids -1 left, -2 right, -3 middle)
// and every touching finger (its finger id, 0 for the first). Objects are weak handles: an object that is
// destroyed mid-gesture reads as empty.

#include <vector>

#include "platform/canvas/raycast_result.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class EventSystem;

inline constexpr int MOUSE_LEFT_ID = -1;
inline constexpr int MOUSE_RIGHT_ID = -2;
inline constexpr int MOUSE_MIDDLE_ID = -3;

enum class InputButton { Left, Right, Middle };

struct BaseEventData {
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  EventSystem* eventSystem;
  // A handler may mark the event as dealt with.
  bool used = false;
  void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
  using BaseEventData::BaseEventData;

  int pointerId = MOUSE_LEFT_ID;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;  // movement since the last frame
  Vector2 pressPosition;

  Ptr<GameObject> pointerEnter;     // the object under the pointer whose enter handlers last ran
  Ptr<GameObject> pointerPress;     // the down handler (or click handler) of the press
  Ptr<GameObject> rawPointerPress;  // the object hit at the press
  Ptr<GameObject> pointerClick;     // the click handler of the press
  Ptr<GameObject> lastPress;
  Ptr<GameObject> pointerDrag;  // the drag handler of the press
  std::vector<Ptr<GameObject>> hovered;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool eligibleForClick = false;
  bool dragging = false;
  // A potential-drag handler may drop the threshold (sliders move at once).
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace platform::ui
