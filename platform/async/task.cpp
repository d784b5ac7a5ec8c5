#include "platform/async/task.h"

#include <stdexcept>
#include <thread>

#include "platform/async/unobserved.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/main_thread_dispatcher.h"

namespace platform::async {
namespace detail {

constinit thread_local bool onMainThread = false;

namespace {

// Static initialisation runs on the thread that runs main, which is the one that runs the frames.
[[maybe_unused]] const bool MAIN_THREAD_MARKED = (onMainThread = true);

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

void Continuation::RunCallback() noexcept {
  auto callback = std::move(callback_);
  GuardedCall(*callback);
}

// A fault keeps its error out of line, so a faulted state always comes here.
void StateBase::ReleaseParked() noexcept {
  if (status() == TaskStatus::Faulted && !observed_.load(std::memory_order_relaxed)) {
    ReportUnobserved(extra_->error);
  }
  // A frame still parked here was never resumed: it is ours to free.
  if (first_) first_.destroy();
}

StateBase::Extra& StateBase::extra() {
  if (!extra_) extra_ = std::make_unique<Extra>();
  return *extra_;
}

bool StateBase::abandoned() const {
  std::lock_guard lock(guard_);
  return abandoned_.load(std::memory_order_relaxed);
}

// Called holding the lock, with the task pending.
bool StateBase::AwaitLocked(std::coroutine_handle<> handle) {
  std::unique_lock lock(guard_, std::adopt_lock);
  if (abandoned_.load(std::memory_order_relaxed)) {
    // Nothing will ever complete this task, so nothing would ever resume the awaiter.
    lock.unlock();
    handle.destroy();
    return true;
  }
  // Only a frame that comes before anything else goes first: continuations run in the order they came.
  if (!first_ && (!extra_ || extra_->more.empty())) {
    first_ = handle;
  } else {
    extra().more.emplace_back(handle);
  }
  return true;
}

// A main-thread state is read and changed on the main thread only, so another thread hands it the
// awaiting frame; work dropped unrun (the engine shutting down) frees the frame with it.
void StateBase::AwaitFromMainThread(std::shared_ptr<StateBase> state, std::coroutine_handle<> handle) {
  MainThreadDispatcher::Post([state = std::move(state), frame = std::make_shared<Continuation>(handle)] {
    std::coroutine_handle<> parked = frame->Release();
    if (!state->Await(parked)) parked.resume();
  });
}

void StateBase::OnDone(const std::shared_ptr<StateBase>& state, std::function<void()> callback) {
  if (!callback) return;
  if (state->guard_.mainThreadOnly() && !onMainThread) {
    MainThreadDispatcher::Post(
        [state, callback = std::move(callback)]() mutable { state->AddCallback(std::move(callback)); });
    return;
  }
  state->AddCallback(std::move(callback));
}

void StateBase::AddCallback(std::function<void()> callback) {
  std::unique_lock lock(guard_);
  if (status_.load(std::memory_order_relaxed) == TaskStatus::Pending) {
    if (abandoned_.load(std::memory_order_relaxed)) {
      lock.unlock();
      return;  // the callback is dropped outside the lock
    }
    extra().more.emplace_back(std::move(callback));
    return;
  }
  lock.unlock();
  GuardedCall(callback);
}

void StateBase::RethrowFailure() {
  std::exception_ptr error;
  {
    std::lock_guard lock(guard_);
    observed_.store(true, std::memory_order_relaxed);
    if (extra_) error = extra_->error;
  }
  if (error) std::rethrow_exception(error);
}

void StateBase::Forget(const std::shared_ptr<StateBase>& state,
                       std::function<void(std::exception_ptr)> onError) {
  {
    std::lock_guard lock(state->guard_);
    state->observed_.store(true, std::memory_order_relaxed);
  }
  OnDone(state, [state, onError = std::move(onError)] {
    std::exception_ptr fault;
    {
      std::lock_guard lock(state->guard_);
      if (state->status_.load(std::memory_order_relaxed) == TaskStatus::Faulted) fault = state->extra_->error;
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
  const TaskStatus outcome = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
  return TryEnd(std::move(error), outcome);
}

bool StateBase::TryCancel() {
  return TryEnd(std::make_exception_ptr(OperationCanceledException()), TaskStatus::Canceled);
}

bool StateBase::TryEnd(std::exception_ptr error, TaskStatus outcome) {
  std::unique_lock lock(guard_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
  extra().error = std::move(error);
  status_.store(outcome, std::memory_order_release);
  lock.release();
  Finish();
  return true;
}

void StateBase::Abandon() noexcept {
  std::coroutine_handle<> first;
  std::vector<Continuation> more;
  {
    std::lock_guard lock(guard_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return;
    abandoned_.store(true, std::memory_order_relaxed);
    first = std::exchange(first_, {});
    if (extra_) more = std::move(extra_->more);
  }
  // Freeing the awaiting frames abandons their own tasks in turn.
  if (first) first.destroy();
  more.clear();
}

// Nothing here reads the state after the lock is released: a callback that does holds its own reference.
void StateBase::FinishAll() noexcept {
  std::coroutine_handle<> first = std::exchange(first_, {});
  std::vector<Continuation> more = std::move(extra_->more);
  guard_.unlock();
  if (first) first.resume();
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
  auto state = std::make_shared<detail::StateBase>();
  state->TryCancel();
  return Task(std::move(state));
}

}  // namespace platform::async
