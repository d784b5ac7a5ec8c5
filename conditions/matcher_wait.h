#pragma once
// Waits of game time on the frame clock for conditions that re-evaluate at a known moment. A cancelled
// wait ends silently; any other failure of a wait goes to the async library's unobserved-error channel.

#include <functional>
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/date_time.h"

namespace hollin {

// Calls `due` when the delay has elapsed uncancelled. The task is started and forgotten by the caller.
platform::async::Task<> WaitThen(platform::TimeSpan delay, platform::async::CancellationToken token,
                                 std::function<void()> due);

// At most one pending wait; starting one cancels the one before.
class PendingWait {
 public:
  PendingWait() = default;
  PendingWait(const PendingWait&) = delete;
  PendingWait& operator=(const PendingWait&) = delete;
  ~PendingWait() { Cancel(); }

  // Nothing starts for a delay that is not above zero.
  void Start(platform::TimeSpan delay, std::function<void()> due);
  void Cancel();
  bool IsPending() const { return source_ != nullptr; }

 private:
  std::unique_ptr<platform::async::CancellationTokenSource> source_;
};

}  // namespace hollin
