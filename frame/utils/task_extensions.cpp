/*
 * Detaches a task and sorts its failure by rethrowing the exception_ptr, whose type can only be
 * told by catching it.
 */
#include "frame/utils/task_extensions.h"

#include <utility>

#include "platform/async/cancellation.h"
#include "platform/engine/debug.h"

namespace hollin {

void SafeFireAndForget(const platform::async::Task<>& task,
                       std::function<void(std::exception_ptr)> onException) {
  task.Forget([onException = std::move(onException)](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const platform::async::OperationCanceledException&) {
      return;
    } catch (...) {
    }
    // Reached through the empty catch-all, so logging and callback run outside the handler.
    platform::Debug::LogException(error);
    if (onException) onException(error);
  });
}

}  // namespace hollin
