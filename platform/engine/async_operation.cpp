/*
 * Queues callbacks until Complete, then runs them through GuardedCall.
 */
#include "platform/engine/async_operation.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/guarded_call.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    GuardedCall(callback);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete(std::exception_ptr error) {
  if (done_) throw std::logic_error("AsyncOperation completed twice");
  done_ = true;
  error_ = std::move(error);
  // done_ is set and the list moved out first, so a callback that calls OnCompleted runs the new
  // one at once instead of growing the vector being iterated.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) GuardedCall(callback);
}

}  // namespace platform
