#pragma once
// Raw input of the current frame. The window (and InputSim in tests) queue events between frames; the
// engine applies them once per frame, in its input step, so "down this frame" flags last one frame.
// Screen positions have their origin bottom-left, y up.

#include <string>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  LeftCommand,
  RightCommand,
  Count  // number of key codes, not a key
};

class Input {
 public:
  // Touches in the order they began; an ended touch is reported for one frame with phase Ended.
  static int touchCount();
  static Touch GetTouch(int index);  // throws std::out_of_range
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();
  // Buttons 0 (primary), 1 (secondary), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  // Text typed this frame.
  static const std::string& inputString();

  // When set, releasing Escape (the back button) asks the application to quit.
  static inline bool backButtonLeavesApp = false;

  // ---- the feed: window events and test input, queued for the next input step ----
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueMousePosition(Vector2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(Vector2 delta);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string text);

  // Engine side: ends the last frame's one-frame states and applies the queue.
  static void ApplyQueued();
  static void Reset();
};

}  // namespace platform
