#include "platform/async/scene_awaiter.h"

#include <exception>
#include <memory>

#include "platform/async/task.h"
#include "platform/engine/async_operation.h"

namespace platform::async::detail {

bool OperationAwaiter::await_ready() const {
  return operation_->isDone();
}

void OperationAwaiter::await_suspend(std::coroutine_handle<> handle) const {
  // A callback dropped unrun (the operation going away unfinished) frees the frame with it.
  operation_->OnCompleted([frame = std::make_shared<Continuation>(handle)] { frame->Run(); });
}

void OperationAwaiter::await_resume() const {
  if (auto error = operation_->error()) std::rethrow_exception(error);
}

}  // namespace platform::async::detail
