/*
 * Collects input events in a queue and turns them into one frame's state for the getters. The
 * Queue methods only record events; ApplyQueued ends the previous frame's one-frame flags, applies
 * the queue in order and puts back touch events that must wait a frame. The single InputState
 * behind State() holds the queue and the results, so the getters show what the last ApplyQueued
 * left.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/application.h"

namespace platform {
namespace {

constexpr int MOUSE_BUTTONS = 3;
constexpr std::size_t KEYS = static_cast<std::size_t>(KeyCode::Count);

// Which fields count depends on kind; vector holds a touch or mouse position, or a scroll delta.
struct InputEvent {
  enum class Kind { Touch, MousePosition, MouseButton, Scroll, Key, Text } kind;
  int id = 0;  // finger, button or key
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  Vector2 vector;
  std::string text;
};

struct InputState {
  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  Vector3 mouse;
  std::bitset<MOUSE_BUTTONS> buttons, buttonsDown, buttonsUp;
  std::bitset<KEYS> keys, keysDown, keysUp;
  Vector2 scroll;
  std::string text;
};

InputState& State() {
  static InputState state;
  return state;
}

bool ValidButton(int button) {
  return button >= 0 && button < MOUSE_BUTTONS;
}
// None and Count are shut out, so a valid key can index the bitsets unchecked.
bool ValidKey(KeyCode key) {
  return key > KeyCode::None && key < KeyCode::Count;
}

// Only a change of the held state sets a flag, so a repeated press does not count as a new one. A
// press and release in one batch set both down and up and leave held false.
void Press(std::bitset<MOUSE_BUTTONS>& held, std::bitset<MOUSE_BUTTONS>& down, std::bitset<MOUSE_BUTTONS>& up,
           std::size_t index, bool pressed) {
  if (pressed && !held[index]) {
    held[index] = true;
    down[index] = true;
  } else if (!pressed && held[index]) {
    held[index] = false;
    up[index] = true;
  }
}

void PressKey(InputState& state, std::size_t index, bool pressed) {
  if (pressed && !state.keys[index]) {
    state.keys[index] = true;
    state.keysDown[index] = true;
  } else if (!pressed && state.keys[index]) {
    state.keys[index] = false;
    state.keysUp[index] = true;
  }
}

Touch* FindTouch(InputState& state, int fingerId) {
  for (auto& touch : state.touches) {
    // Finished touches stay listed for their last frame; skipping them lets the same finger id
    // begin again.
    if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended &&
        touch.phase != TouchPhase::Canceled) {
      return &touch;
    }
  }
  return nullptr;
}

}  // namespace

int Input::touchCount() {
  return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("Touch index " + std::to_string(index) + " out of range");
  }
  return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
  // This is the live list, which the next ApplyQueued changes; GetTouch returns a copy.
  return State().touches;
}
Vector3 Input::mousePosition() {
  return State().mouse;
}
bool Input::GetMouseButton(int button) {
  return ValidButton(button) && State().buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && State().buttonsDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && State().buttonsUp[button];
}
Vector2 Input::mouseScrollDelta() {
  return State().scroll;
}
bool Input::GetKey(KeyCode key) {
  return ValidKey(key) && State().keys[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return ValidKey(key) && State().keysDown[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return ValidKey(key) && State().keysUp[static_cast<std::size_t>(key)];
}
bool Input::anyKey() {
  return State().keys.any() || State().buttons.any();
}
const std::string& Input::inputString() {
  return State().text;
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  State().queue.push_back({InputEvent::Kind::Touch, fingerId, phase, false, position, {}});
}

void Input::QueueMousePosition(Vector2 position) {
  State().queue.push_back({InputEvent::Kind::MousePosition, 0, TouchPhase::Began, false, position, {}});
}

void Input::QueueMouseButton(int button, bool down) {
  // Checked here because ApplyQueued uses the number as a bitset index without a check.
  if (!ValidButton(button))
    throw std::out_of_range("Mouse button " + std::to_string(button) + " does not exist");
  State().queue.push_back({InputEvent::Kind::MouseButton, button, TouchPhase::Began, down, {}, {}});
}

void Input::QueueScroll(Vector2 delta) {
  State().queue.push_back({InputEvent::Kind::Scroll, 0, TouchPhase::Began, false, delta, {}});
}

void Input::QueueKey(KeyCode key, bool down) {
  if (!ValidKey(key)) throw std::out_of_range("Not a key code");
  State().queue.push_back({InputEvent::Kind::Key, static_cast<int>(key), TouchPhase::Began, down, {}, {}});
}

void Input::QueueText(std::string text) {
  State().queue.push_back({InputEvent::Kind::Text, 0, TouchPhase::Began, false, {}, std::move(text)});
}

void Input::ApplyQueued() {
  auto& state = State();
  state.buttonsDown.reset();
  state.buttonsUp.reset();
  state.keysDown.reset();
  state.keysUp.reset();
  state.scroll = Vector2::zero();
  state.text.clear();
  // These touches were reported as finished during the last frame and now go. The rest count as
  // still until an event says otherwise.
  std::erase_if(state.touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (auto& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2::zero();
  }

  // A finger that begins this frame is reported as Began for a whole frame: its later events wait.
  std::vector<InputEvent> queue = std::move(state.queue);
  // Events that must wait go into state.queue during the loop, so it is emptied first and the loop
  // walks the moved-out events.
  state.queue.clear();
  std::vector<int> heldBack;
  for (auto& event : queue) {
    switch (event.kind) {
      case InputEvent::Kind::Touch: {
        // Once one event of a finger waits, its later ones wait too, which keeps their order.
        if (std::find(heldBack.begin(), heldBack.end(), event.id) != heldBack.end()) {
          state.queue.push_back(std::move(event));
          break;
        }
        Touch* touch = FindTouch(state, event.id);
        if (event.phase == TouchPhase::Began) {
          if (touch) {
            heldBack.push_back(event.id);
            state.queue.push_back(std::move(event));
            break;
          }
          state.touches.push_back({event.id, event.vector, Vector2::zero(), TouchPhase::Began});
          break;
        }
        if (!touch) break;  // moves and ends of an unknown finger
        // A tap queued as Began and Ended in one batch shows Began this frame and Ended the next.
        // A Moved is not held back; it updates the position below while the phase stays Began.
        if (touch->phase == TouchPhase::Began && event.phase != TouchPhase::Moved) {
          heldBack.push_back(event.id);
          state.queue.push_back(std::move(event));
          break;
        }
        // Movements add up over the frame: 10 to 14 to 20 gives a delta of 10, not 6.
        touch->deltaPosition = touch->deltaPosition + (event.vector - touch->position);
        touch->position = event.vector;
        // An end or cancel also takes the event's position, while Stationary leaves the phase
        // alone so that an earlier move in the same frame still shows.
        if (event.phase == TouchPhase::Moved) {
          if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        } else if (event.phase != TouchPhase::Stationary) {
          touch->phase = event.phase;
        }
        break;
      }
      case InputEvent::Kind::MousePosition:
        state.mouse = Vector3(event.vector.x, event.vector.y, 0);
        break;
      case InputEvent::Kind::MouseButton:
        Press(state.buttons, state.buttonsDown, state.buttonsUp, static_cast<std::size_t>(event.id),
              event.down);
        break;
      case InputEvent::Kind::Scroll:
        state.scroll = state.scroll + event.vector;
        break;
      case InputEvent::Kind::Key:
        PressKey(state, static_cast<std::size_t>(event.id), event.down);
        break;
      case InputEvent::Kind::Text:
        state.text += event.text;
        break;
    }
  }
  // Tested after the loop, so a release from this batch is seen in the same frame.
  if (backButtonLeavesApp && GetKeyUp(KeyCode::Escape)) Application::Quit();
}

void Input::Reset() {
  // Held keys, touches and events still queued are dropped without any up or ended report.
  State() = InputState{};
  backButtonLeavesApp = false;
}

}  // namespace platform
