#include "platform/async/task.h"

#include <stdexcept>
#include <thread>

#include "platform/async/unobserved.h"
#include "platform/engine/guarded_call.h"

namespace platform::async {
namespace detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void SpinLock::LockContended() noexcept {
  do {
    while (flag_.load(std::memory_order_relaxed)) std::this_thread::yield();
  } while (flag_.exchange(true, std::memory_order_acquire));
}

Continuation::Continuation(Continuation&& other) noexcept
    : handle_(std::exchange(other.handle_, {})), callback_(std::move(other.callback_)) {}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
    callback_ = std::move(other.callback_);
  }
  return *this;
}

// A coroutine still parked here was never resumed: its frame is ours to free.
Continuation::~Continuation() {
  if (handle_) handle_.destroy();
}

void Continuation::Run() noexcept {
  if (handle_) {
    std::exchange(handle_, {}).resume();
  } else if (callback_) {
    auto callback = std::move(callback_);
    GuardedCall(*callback);
  }
}

StateBase::~StateBase() {
  if (status_ == TaskStatus::Faulted && !observed_) ReportUnobserved(error_);
}

TaskStatus StateBase::status() const {
  std::lock_guard lock(guard_);
  return status_;
}

bool StateBase::abandoned() const {
  std::lock_guard lock(guard_);
  return abandoned_;
}

bool StateBase::Await(std::coroutine_handle<> handle) {
  std::unique_lock lock(guard_);
  if (status_ != TaskStatus::Pending) return false;
  if (abandoned_) {
    // Nothing will ever complete this task, so nothing would ever resume the awaiter.
    lock.unlock();
    handle.destroy();
    return true;
  }
  if (!first_) {
    first_ = Continuation(handle);
  } else {
    more_.emplace_back(handle);
  }
  return true;
}

void StateBase::OnDone(std::function<void()> callback) {
  if (!callback) return;
  std::unique_lock lock(guard_);
  if (status_ == TaskStatus::Pending) {
    if (abandoned_) {
      lock.unlock();
      return;  // the callback is dropped outside the lock
    }
    if (!first_) {
      first_ = Continuation(std::move(callback));
    } else {
      more_.emplace_back(std::move(callback));
    }
    return;
  }
  lock.unlock();
  GuardedCall(callback);
}

void StateBase::Rethrow() {
  std::exception_ptr error;
  {
    std::lock_guard lock(guard_);
    observed_ = true;
    error = error_;
  }
  if (error) std::rethrow_exception(error);
}

void StateBase::Forget(std::function<void(std::exception_ptr)> onError) {
  {
    std::lock_guard lock(guard_);
    observed_ = true;
  }
  // Runs from this state's own list, while the state is alive.
  OnDone([this, onError = std::move(onError)] {
    std::exception_ptr fault;
    {
      std::lock_guard lock(guard_);
      if (status_ == TaskStatus::Faulted) fault = error_;
    }
    if (!fault) return;
    if (onError) {
      onError(fault);
    } else {
      ReportUnobserved(fault);
    }
  });
}

bool StateBase::TryFail(std::exception_ptr error) {
  if (!error) throw std::invalid_argument("a task cannot fail with an empty exception");
  TaskStatus outcome = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
  std::unique_lock lock(guard_);
  if (status_ != TaskStatus::Pending) return false;
  status_ = outcome;
  error_ = std::move(error);
  Finish(lock);
  return true;
}

void StateBase::Abandon() noexcept {
  Continuation first;
  std::vector<Continuation> more;
  {
    std::lock_guard lock(guard_);
    if (status_ != TaskStatus::Pending) return;
    abandoned_ = true;
    first = std::move(first_);
    more = std::move(more_);
    more_.clear();
  }
  // Freeing the awaiting frames abandons their own tasks in turn.
  first = Continuation();
  more.clear();
}

void StateBase::Finish(std::unique_lock<SpinLock>& lock) noexcept {
  auto self = shared_from_this();  // an awaiter may drop the last outside reference
  Continuation first = std::move(first_);
  std::vector<Continuation> more = std::move(more_);
  more_.clear();
  lock.unlock();
  first.Run();
  for (auto& continuation : more) continuation.Run();
}

const std::shared_ptr<StateBase>& CompletedState() {
  static const std::shared_ptr<StateBase> state = [] {
    auto completed = std::make_shared<StateBase>();
    completed->TrySucceed();
    return completed;
  }();
  return state;
}

void ThrowNotCompleted() {
  throw std::logic_error("GetResult called on a task that has not completed");
}

}  // namespace detail

void Task<void>::GetResult() const {
  CheckCompleted();
  state_->Rethrow();
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
  auto state = std::make_shared<detail::StateBase>();
  state->TryFail(std::move(error));
  return Task(std::move(state));
}

Task<void> Task<void>::Canceled() {
  return FromException(std::make_exception_ptr(OperationCanceledException()));
}

}  // namespace platform::async
