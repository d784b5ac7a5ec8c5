#pragma once
// A wait of game time on the frame clock that calls `due` when it elapses uncancelled; a cancelled wait
// ends silently. The task is started and forgotten by the caller.

#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/date_time.h"

namespace hollin {

platform::async::Task<> WaitThen(platform::TimeSpan delay, platform::async::CancellationToken token,
                                 std::function<void()> due);

}  // namespace hollin
