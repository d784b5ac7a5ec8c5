#pragma once
// The producer side of a Task that is completed by hand (an SDK callback, an engine event).
//
// Copies share one task. The first TrySet* wins and resumes the awaiters inline, on the calling thread.
// When the last copy goes away with the task still pending, nothing can complete it any more: the
// frames awaiting it are destroyed (their tasks never complete) instead of leaking.

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/task.h"

namespace platform::async {

namespace detail {

template <class T>
class CompletionSourceBase {
 public:
  CompletionSourceBase() : producer_(std::make_shared<Producer>()) {}

  Task<T> task() const { return TaskAccess::Make<T>(producer_->state); }

  bool TrySetException(std::exception_ptr error) {
    auto state = producer_->state;  // an awaiter may drop this source
    return state->TryFail(std::move(error));
  }
  bool TrySetCanceled() {
    auto state = producer_->state;  // an awaiter may drop this source
    return state->TryCancel();
  }

 protected:
  struct Producer {
    StatePtr<T> state = std::make_shared<StateOf<T>>();
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() { state->Abandon(); }
  };
  std::shared_ptr<Producer> producer_;
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
 public:
  bool TrySetResult(T value) {
    auto state = this->producer_->state;
    return state->TrySucceed([&] { state->value.emplace(std::move(value)); });
  }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
 public:
  bool TrySetResult() {
    auto state = producer_->state;
    return state->TrySucceed();
  }
};

}  // namespace platform::async
