#pragma once
// One finger as the touch library tracks it: a touch, or the mouse standing in for a finger.
// Screen positions are pixels, origin bottom-left. The flags Down, Up, Tap and Swipe hold for the one
// frame in which they happened; a lifted finger stays in the library's list for that frame.

#include <vector>

#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector2.h"

namespace platform::render {
class Camera;
}

namespace platform::touch {

// The mouse's finger (the first touch is 0, the next 1, ...).
inline constexpr int MOUSE_FINGER_INDEX = -1;

struct FingerSnapshot {
  float Age;  // the finger's age when it was taken
  Vector2 ScreenPosition;
};

struct Finger {
  int Index = 0;
  Vector2 StartScreenPosition;  // where it went down
  Vector2 LastScreenPosition;   // in the previous frame
  Vector2 ScreenPosition;
  bool StartedOverGui = false;
  bool Down = false;   // went down this frame
  bool Up = false;     // lifted this frame
  bool Set = false;    // touching now
  bool Tap = false;    // lifted this frame as a tap
  bool Swipe = false;  // lifted this frame as a swipe
  float Age = 0;       // seconds of real time since it went down
  int TapCount = 0;    // taps in a row at about the same place, this one included
  // Its path while the library records fingers.
  std::vector<FingerSnapshot> Snapshots;

  Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
  bool IsOverGui() const;
  // Through the finger from the camera (the main camera when null); throws std::logic_error without one.
  Ray GetRay(const render::Camera* camera = nullptr) const;
};

}  // namespace platform::touch
