/*
 * Turns taps and drags into touch events with a frame run after each, so no two phases share a
 * frame.
 */
#include "platform/testing/input_sim.h"

namespace platform::testing {

void InputSim::Tap(Vector2 position, int fingerId) {
  TouchBegin(fingerId, position);
  Frame();
  TouchEnd(fingerId, position);
  Frame();
}

void InputSim::Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
  TouchBegin(fingerId, from);
  Frame();
  if (frames < 1) frames = 1;
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last move land on `to`: four frames from x 0 to 100 give 25, 50,
    // 75, 100.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    TouchMove(fingerId, Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    Frame();
  }
  TouchEnd(fingerId, to);
  Frame();
}

}  // namespace platform::testing
