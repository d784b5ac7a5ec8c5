#pragma once
// Runs a routine with a time-out. The routine gets a token linked to the time-out and to `outer`; the
// time-out cancels it through that token and is no error. Whichever ends first wins; when the routine
// ended first it is awaited, so its fault comes through. The time-out follows the real-time clock.

#include <chrono>
#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

platform::async::Task<> CancelAfterAsync(
    std::function<platform::async::Task<>(platform::async::CancellationToken)> start,
    std::chrono::milliseconds timeout, platform::async::CancellationToken outer);

}  // namespace hollin
