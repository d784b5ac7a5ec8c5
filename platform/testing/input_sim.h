#pragma once
// Test input: queues raw input events as the window would; Tap and Drag also step the frames.

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/math/vector2.h"

namespace platform::testing {

class InputSim {
 public:
  explicit InputSim(Engine& engine, double frameSeconds = 1.0 / 60.0)
      : engine_(engine), frame_(frameSeconds) {}

  void TouchBegin(int fingerId, Vector2 position) {
    Input::QueueTouch(fingerId, TouchPhase::Began, position);
  }
  void TouchMove(int fingerId, Vector2 position) { Input::QueueTouch(fingerId, TouchPhase::Moved, position); }
  void TouchEnd(int fingerId, Vector2 position) { Input::QueueTouch(fingerId, TouchPhase::Ended, position); }
  void MouseMove(Vector2 position) { Input::QueueMousePosition(position); }
  void MouseDown(int button = 0) { Input::QueueMouseButton(button, true); }
  void MouseUp(int button = 0) { Input::QueueMouseButton(button, false); }
  void Scroll(Vector2 delta) { Input::QueueScroll(delta); }
  void KeyDown(KeyCode key) { Input::QueueKey(key, true); }
  void KeyUp(KeyCode key) { Input::QueueKey(key, false); }
  void Text(std::string text) { Input::QueueText(std::move(text)); }

  // Finger down for one frame, up the next.
  void Tap(Vector2 position, int fingerId = 0);
  // Down at `from`, `frames` frames of even moves to `to`, then up.
  void Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);

 private:
  void Frame() { engine_.RunFrames(1, frame_); }

  Engine& engine_;
  double frame_;
};

}  // namespace platform::testing
