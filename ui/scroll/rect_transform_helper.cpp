/*
 * Polls a rectangle's size once a frame in a coroutine until it settles, the frame limit is
 * reached or the rectangle is gone.
 */
#include "ui/scroll/rect_transform_helper.h"

#include "platform/async/awaiters.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/ptr.h"

namespace hollin {

platform::async::Task<> RectTransformHelper::WaitForResizeCompletion(platform::ui::RectTransform& rectangle,
                                                                     int waitFrames, int framesLimit) {
  // The tracked pointer lets the loop condition notice a rectangle destroyed during the wait.
  const platform::Ptr<platform::ui::RectTransform> rect(&rectangle);
  const platform::Vector2 initial = rect->sizeDelta();
  platform::Vector2 last = initial;
  int frames = 0;
  while (rect) {
    const platform::Vector2 current = rect->sizeDelta();
    // With waitFrames 2 and a size that stays put, the looks at frames 0 and 1 are passed over and
    // the third one ends the wait.
    const bool layoutMayNotHaveStarted = current == initial && frames < waitFrames;
    if (!layoutMayNotHaveStarted && current == last) co_return;
    ++frames;
    last = current;
    co_await platform::async::NextFrame();
    if (frames >= framesLimit) co_return;
  }
}

}  // namespace hollin
