/*
 * Builds both combinators on shared task state: the race registers completion callbacks, while the
 * join is a coroutine awaiting its tasks in turn.
 */
#include "platform/async/when.h"

#include <stdexcept>

#include "platform/async/task_completion_source.h"

namespace platform::async {

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  // After the return only the callbacks keep this source alive; later finishers call TrySetResult
  // too, but the first index stands.
  TaskCompletionSource<std::size_t> first;
  Task<std::size_t> result = first.task();
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Each callback holds the source: when every task is abandoned, so is the race.
    detail::StateBase::OnDone(detail::TaskAccess::StateOfTask(tasks[i]),
                              [first, i]() mutable { first.TrySetResult(i); });
  }
  return result;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr fault;
  std::exception_ptr cancellation;
  for (const auto& task : tasks) {
    try {
      // Catching here keeps one failure from skipping the remaining tasks.
      co_await task;
    } catch (const OperationCanceledException&) {
      if (!cancellation) cancellation = std::current_exception();
    } catch (...) {
      if (!fault) fault = std::current_exception();
    }
  }
  // A fault outranks a cancellation even when the cancelled task comes earlier in the list.
  if (fault) std::rethrow_exception(fault);
  if (cancellation) std::rethrow_exception(cancellation);
}

}  // namespace platform::async
