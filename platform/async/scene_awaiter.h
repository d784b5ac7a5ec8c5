#pragma once
// co_await of an engine operation (a scene load or unload): resumes inline when the operation
// completes, in the Initialization phase of a later frame, or at once when it is done already; then
// rethrows the operation's error. If the operation goes away unfinished, the waiting frame is freed.
// Declared in namespace platform so that the operation's own namespace finds it.

#include <coroutine>

namespace platform {

class AsyncOperation;

namespace async::detail {

class OperationAwaiter {
 public:
  explicit OperationAwaiter(AsyncOperation& operation) noexcept : operation_(&operation) {}
  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const;

 private:
  AsyncOperation* operation_;
};

}  // namespace async::detail

inline async::detail::OperationAwaiter operator co_await(AsyncOperation& operation) noexcept {
  return async::detail::OperationAwaiter(operation);
}

}  // namespace platform
