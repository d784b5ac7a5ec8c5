#pragma once
// Running a task detached. A cancellation ends it silently; any other exception is written to the
// engine log as an exception (the global error handling picks it up there) and then handed to the
// callback. Everything runs on the main thread, so there is no context to capture.

#include <exception>
#include <functional>

#include "platform/async/task.h"

namespace hollin {

void SafeFireAndForget(const platform::async::Task<>& task,
                       std::function<void(std::exception_ptr)> onException = {});

}  // namespace hollin
