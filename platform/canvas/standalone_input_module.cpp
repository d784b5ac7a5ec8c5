/*
 * Turns the frame's touches or mouse state into pointer events on scene objects. Each finger and
 * each mouse button has its own PointerEventData, which carries the press, drag and hover targets
 * from frame to frame. For every pointer the position and raycast are refreshed first, then
 * ProcessPress handles press and release, then ProcessMove and ProcessDrag act on the result. That
 * order matters, since a press chooses the drag target that ProcessDrag uses and a release clears
 * it.
 */
#include "platform/canvas/standalone_input_module.h"

#include <vector>

#include "platform/canvas/event_interfaces.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/execute_events.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"

namespace platform::ui {
namespace {

// Measured from press to press, as clickTime is set when the pointer goes down.
constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

}  // namespace

void StandaloneInputModule::Process() {
  ReleaseRetiredPointers();
  if (!eventSystem()) return;
  if (Input::touchCount() > 0) {
    ProcessTouchEvents();
  } else {
    ProcessMouseEvent();
  }
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> results;
  eventSystem()->RaycastAll(data, results);
  // Without a hit the result is emptied, so the previous frame's target does not linger.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void StandaloneInputModule::ProcessTouchEvents() {
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& touch : touches) {
    PointerEventData* data = nullptr;
    bool created = GetPointerData(touch.fingerId, data, true);
    data->used = false;
    // A finger seen for the first time counts as pressed whatever its phase, so its targets are
    // set up even if the Began phase was not observed.
    bool pressed = created || touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data->position = touch.position;
    data->delta = pressed ? Vector2::zero() : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
      // A cancelled touch gets an empty hit, so its release is not matched with whatever lies
      // under the finger; the pressed object still gets its up event and a running drag its end.
      data->pointerCurrentRaycast = RaycastResult{};
    } else {
      Raycast(*data);
    }
    ProcessPress(*data, pressed, released, true);
    // A released finger skips move and drag: ProcessPress has already sent its exits, and
    // ProcessMove would enter the object again.
    if (released) {
      RemovePointerData(touch.fingerId);
    } else {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
}

void StandaloneInputModule::ProcessMouseEvent() {
  Vector3 mouse = Input::mousePosition();
  Vector2 position(mouse.x, mouse.y);
  // Until the position differs from lastMouse_, or a button is held or just released, the mouse is
  // ignored. After that it is processed in every frame without touches.
  if (!mouseSeen_) {
    bool buttons = false;
    for (int b = 0; b < 3; ++b) buttons = buttons || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b);
    if (position == lastMouse_ && !buttons) return;
    mouseSeen_ = true;
  }
  lastMouse_ = position;

  struct Button {
    int id;
    int index;
    InputButton button;
  };
  const Button buttons[] = {{MOUSE_LEFT_ID, 0, InputButton::Left},
                            {MOUSE_RIGHT_ID, 1, InputButton::Right},
                            {MOUSE_MIDDLE_ID, 2, InputButton::Middle}};
  PointerEventData* data[3] = {};
  // All three buttons are brought up to date before any event is sent, so handlers of the first
  // button do not run while the others hold last frame's position.
  for (int i = 0; i < 3; ++i) {
    bool created = GetPointerData(buttons[i].id, data[i], true);
    data[i]->used = false;
    data[i]->delta = created ? Vector2::zero() : position - data[i]->position;
    data[i]->position = position;
    data[i]->button = buttons[i].button;
  }
  // One raycast serves all three buttons.
  Raycast(*data[0]);
  data[1]->pointerCurrentRaycast = data[2]->pointerCurrentRaycast = data[0]->pointerCurrentRaycast;

  for (int i = 0; i < 3; ++i) {
    int b = buttons[i].index;
    ProcessPress(*data[i], Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
    // The buttons share one position, so moves are processed for the left one alone rather than
    // three times over.
    if (i == 0) ProcessMove(*data[i]);
    ProcessDrag(*data[i]);
  }
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  EventSystem* system = eventSystem();
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();

  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Has to be reset before OnInitializePotentialDrag below, where the drag handler may switch
    // the threshold off for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything but the selected object (or one of its children) drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != system->currentSelectedGameObject()) {
      system->SetSelectedGameObject(nullptr);
    }
    // A finger has no hover before it lands, so the enter events are sent here, ahead of the down
    // event.
    if (isTouch && data.pointerEnter.get() != current) HandlePointerExitAndEnter(data, current);

    GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // An object that handles clicks but not presses still counts as pressed, so its repeated
    // clicks are counted.
    if (!pressedObject) pressedObject = clickHandler;

    float now = Time::unscaledTime;
    // Presses on the same object at 10.0, 10.2 and 10.4 seconds count 1, 2 and 3, as each is
    // compared with the one before; another at 10.8 starts again at 1.
    if (pressedObject && pressedObject == data.lastPress.get() &&
        now - data.clickTime < DOUBLE_CLICK_SECONDS) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressedObject;
    data.rawPointerPress = current;
    data.pointerClick = clickHandler;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }

  if (released) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up again at the release point, and the click is sent only if it
    // is the one found at the press.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* pressedClick = data.pointerClick.get();
    if (pressedClick && pressedClick == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(pressedClick,
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    // Empty when a drag took the press away; lastPress then keeps the earlier object.
    if (data.pointerPress.get()) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    // The drag flag and target are cleared only after OnEndDrag, so the handler can still read
    // them.
    if (data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                              [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger leaves everything it had entered. The mouse stays on screen, so it enters
    // the current object again if the hover target was out of date.
    if (isTouch) {
      HandlePointerExitAndEnter(data, nullptr);
    } else if (current != data.pointerEnter.get()) {
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, current);
    }
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
  GameObject* dragged = data.pointerDrag.get();
  // A pointer at rest sends neither begin nor drag events, even while held.
  if (!data.IsPointerMoving() || !dragged) return;
  if (!data.dragging) {
    float threshold = eventSystem()->pixelDragThreshold;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold)
      return;
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag is never a click.
  data.eligibleForClick = false;
  // When another object takes the drag, such as a scroll view around a pressed button, the pressed
  // one gets its up event now. Clearing pointerPress keeps the release from sending it a second
  // one.
  if (data.pointerPress.get() != dragged) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

}  // namespace platform::ui
