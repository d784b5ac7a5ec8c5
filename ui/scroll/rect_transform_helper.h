#pragma once
// Waits for a rectangle to stop resizing, on the engine's frames.

#include "platform/async/task.h"

namespace platform::ui {
class RectTransform;
}

namespace hollin {

struct RectTransformHelper {
  // Ends once the rectangle's size delta is the same two frames running, or after framesLimit frames.
  // For the first waitFrames frames an unchanged initial size does not count (its layout may not have
  // started yet). Ends at once when the rectangle is destroyed. Resumes in the Update phase.
  static platform::async::Task<> WaitForResizeCompletion(platform::ui::RectTransform& rectangle,
                                                         int waitFrames, int framesLimit);
};

}  // namespace hollin
