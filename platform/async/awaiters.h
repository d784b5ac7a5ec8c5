#pragma once
// Waits on the engine's frames. Each returns a Task that starts at the call and completes on the main
// thread in the `timing` phase of some frame, polled once per run of that phase through PlayerLoop, in
// the order the waits were made. A cancelled token ends the wait at its next poll (in this frame when
// the phase is still ahead) and the await throws OperationCanceledException; a token already cancelled
// at the call gives a canceled task at once.

#include <chrono>
#include <coroutine>
#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/date_time.h"
#include "platform/engine/timing.h"

namespace platform::async {

enum class DelayType {
  DeltaTime,          // game time: Time::deltaTime of each polled frame, stopped by a time scale of 0
  UnscaledDeltaTime,  // frame time without the time scale: Time::unscaledDeltaTime
  Realtime,           // wall clock: Time::realtimeSinceStartup
};

// The `timing` phase of the next frame.
Task<> NextFrame(Timing timing = Timing::Update, CancellationToken token = {});
// The `timing` phase of this frame when it is still ahead, else of the next frame. For FixedUpdate it is
// the next fixed step, which may still be in this frame.
Task<> Yield(Timing timing = Timing::Update, CancellationToken token = {});
// The end of this frame (PostLateUpdate).
Task<> WaitForEndOfFrame(CancellationToken token = {});

// Measured from the call; the frame of the call does not count towards game or frame time. A duration of
// zero or less completes at once.
Task<> Delay(std::chrono::milliseconds duration, DelayType type = DelayType::DeltaTime,
             Timing timing = Timing::Update, CancellationToken token = {});
Task<> Delay(TimeSpan duration, DelayType type = DelayType::DeltaTime, Timing timing = Timing::Update,
             CancellationToken token = {});
Task<> DelaySeconds(float seconds, DelayType type = DelayType::DeltaTime, Timing timing = Timing::Update,
                    CancellationToken token = {});

// The `timing` phase of the frame `frames` after this one; 0 completes at once, less throws.
Task<> DelayFrames(int frames, Timing timing = Timing::Update, CancellationToken token = {});

// The predicate is checked at the call, then at each poll; an exception from it faults the task.
Task<> WaitUntil(std::function<bool()> predicate, Timing timing = Timing::Update,
                 CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, Timing timing = Timing::Update,
                 CancellationToken token = {});

// Waits for `work` to end (in any way) or for `timeout` to pass, whichever comes first; the timer stops as
// soon as the work ends. True when the work ended in time. A cancelled `token` ends the wait too (false,
// unless the work had ended). The work keeps running after a timeout; its fault is not observed here.
Task<bool> WaitAtMost(Task<> work, std::chrono::milliseconds timeout, DelayType type,
                      Timing timing = Timing::Update, CancellationToken token = {});

class MainThreadAwaitable {
 public:
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};

// On the main thread, goes on at once. On another thread (after a completion that came from there),
// hands the rest of the coroutine to MainThreadDispatcher::Post: it resumes at the start of the next
// frame's Initialization phase.
MainThreadAwaitable SwitchToMainThread();

}  // namespace platform::async
