#pragma once
// Task<T>: the result of a coroutine that runs on the engine's frames.
//
// Starts at the call and runs synchronously up to its first suspension. Resumes on the main thread,
// in the frame phase its awaitable asked for (NextFrame, Delay, ...) or inline, inside the completion
// of the task it awaits. Its exception goes to every awaiter and to GetResult (an escaping
// OperationCanceledException makes it canceled, not faulted); a fault that nobody awaited, read or
// forgot goes to the unobserved handler once, when the task's last reference goes: for a dropped
// task, as it faults.
//
// Copies of a Task share one state and a dropped Task keeps running. The coroutine frame is owned by
// what will resume it (a frame poller, a completion source, the task it awaits) and destroyed exactly
// once: when it finishes, or when that owner goes away without resuming it (PlayerLoop::Clear at
// shutdown). A task whose frame goes that way never completes, and the frames awaiting it go too.
//
// Completion may come from another thread; continuations then run on that thread until they
// co_await SwitchToMainThread(). Everything else in this library is used on the main thread.

#include <atomic>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/cancellation.h"

namespace platform::async {

template <class T = void>
class Task;

namespace detail {

// A suspended coroutine (owned until it is resumed) or a callback, run when a task ends. Callbacks
// are rare (Forget, WhenAny), so they sit behind a pointer to keep every task's state small.
class Continuation {
 public:
  Continuation() = default;
  explicit Continuation(std::coroutine_handle<> handle) noexcept : handle_(handle) {}
  explicit Continuation(std::function<void()> callback)
      : callback_(std::make_unique<std::function<void()>>(std::move(callback))) {}
  Continuation(Continuation&& other) noexcept
      : handle_(std::exchange(other.handle_, {})), callback_(std::move(other.callback_)) {}
  Continuation& operator=(Continuation&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
      callback_ = std::move(other.callback_);
    }
    return *this;
  }
  Continuation(const Continuation&) = delete;
  Continuation& operator=(const Continuation&) = delete;
  // A coroutine still parked here was never resumed: its frame is ours to free.
  ~Continuation() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const noexcept { return handle_ || callback_; }
  // Hands the parked coroutine to the caller, who then owns its frame.
  std::coroutine_handle<> Release() noexcept { return std::exchange(handle_, {}); }
  // Resumes the coroutine or calls the callback (whose exception is logged).
  void Run() noexcept {
    if (handle_) {
      std::exchange(handle_, {}).resume();
    } else if (callback_) {
      RunCallback();
    }
  }

 private:
  void RunCallback() noexcept;

  std::coroutine_handle<> handle_;
  std::unique_ptr<std::function<void()>> callback_;
};

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

// Guards a task's state against a completion from another thread. Held only for a few stores, never
// while user code runs, so a contended lock spins briefly instead of sleeping.
class SpinLock {
 public:
  void lock() noexcept {
    if (flag_.exchange(true, std::memory_order_acquire)) LockContended();
  }
  void unlock() noexcept { flag_.store(false, std::memory_order_release); }

 private:
  void LockContended() noexcept;
  std::atomic<bool> flag_{false};
};

// True on the thread that runs the frames (the one that ran the static initialisers).
extern constinit thread_local bool onMainThread;

// A state's guard. A state that only the main thread completes is read and changed there alone, so
// its guard takes no lock: a locked instruction costs more than the rest of a resume.
class StateGuard {
 public:
  explicit StateGuard(bool mainThreadOnly) noexcept : mainThreadOnly_(mainThreadOnly) {}
  void lock() noexcept {
    if (!mainThreadOnly_) lock_.lock();
  }
  void unlock() noexcept {
    if (!mainThreadOnly_) lock_.unlock();
  }
  bool mainThreadOnly() const noexcept { return mainThreadOnly_; }

 private:
  SpinLock lock_;
  bool mainThreadOnly_;
};

// The state every copy of a Task shares.
class StateBase {
 public:
  StateBase() noexcept : guard_(false) {}
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  // Most states end with nothing parked and nothing out of line: nothing to free or report.
  ~StateBase() {
    if (first_ || extra_) ReleaseParked();
  }

  // Lock-free: the status is written under the lock, after everything it publishes.
  TaskStatus status() const { return status_.load(std::memory_order_acquire); }
  bool done() const { return status() != TaskStatus::Pending; }
  // Pending for good: its producer went away.
  bool abandoned() const;
  // A hint for a poller about to complete this task: brings the awaiting frame towards the cache. Only
  // for tasks awaited and completed on one thread.
  void PrefetchAwaiter() const noexcept {
    if (void* frame = first_.address()) {
      // A frame spans more than one line: its resume point and promise lead, its locals follow.
      __builtin_prefetch(frame);
      __builtin_prefetch(static_cast<char*>(frame) + 64);
    }
  }

  // Parks `handle` until the task ends; false when it has ended already (the awaiter goes on). On the
  // main thread for a main-thread state.
  bool Await(std::coroutine_handle<> handle) {
    guard_.lock();
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
      guard_.unlock();
      return false;
    }
    if (abandoned_.load(std::memory_order_relaxed) || first_ || extra_) return AwaitLocked(handle);
    first_ = handle;
    guard_.unlock();
    return true;
  }
  // Off the main thread, a main-thread state is awaited from the main thread: `handle` is parked or
  // resumed there, at the start of the next frame.
  bool MustAwaitFromMainThread() const noexcept { return guard_.mainThreadOnly() && !onMainThread; }
  static void AwaitFromMainThread(std::shared_ptr<StateBase> state, std::coroutine_handle<> handle);
  // Runs `callback` when the task ends, at once when it has; never when the task is abandoned. Off the
  // main thread, a main-thread state takes the callback on the main thread.
  static void OnDone(const std::shared_ptr<StateBase>& state, std::function<void()> callback);
  // What an awaiter does with the outcome: marks it observed and rethrows a fault or cancellation.
  // A success has nothing to rethrow and nothing to mark: only a fault is reported unobserved.
  void Rethrow() {
    if (status() != TaskStatus::Succeeded) RethrowFailure();
  }
  // The callback it leaves holds `state`, which it reads when the task ends.
  static void Forget(const std::shared_ptr<StateBase>& state,
                     std::function<void(std::exception_ptr)> onError);

  // `store` writes the value under the state's lock, before the awaiters resume.
  template <class Store>
  bool TrySucceed(Store&& store);
  bool TrySucceed() {
    return TrySucceed([] {});
  }
  // Canceled when `error` is an OperationCanceledException, else faulted.
  bool TryFail(std::exception_ptr error);
  // Canceled, without the rethrow by which TryFail tells a cancellation from a fault.
  bool TryCancel();
  // The producer went away without completing: the awaiting frames are destroyed, the task stays pending.
  void Abandon() noexcept;

 protected:
  // For a state that only the main thread completes (a wait on the engine's frames).
  struct MainThreadOnly {};
  explicit StateBase(MainThreadOnly) noexcept : guard_(true) {}

 private:
  bool AwaitLocked(std::coroutine_handle<> handle);
  bool TryEnd(std::exception_ptr error, TaskStatus outcome);
  void RethrowFailure();
  void ReleaseParked() noexcept;
  void AddCallback(std::function<void()> callback);
  // Entered holding the lock, which it releases before the continuations run.
  void Finish() noexcept {
    if (!extra_ || extra_->more.empty()) {
      // The common end: one awaiting frame or none, and resuming it reads nothing of this state.
      std::coroutine_handle<> handle = std::exchange(first_, {});
      guard_.unlock();
      if (handle) handle.resume();
      return;
    }
    FinishAll();
  }
  void FinishAll() noexcept;

  mutable StateGuard guard_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  // Atomic only because another thread may read them while a main-thread state is changed unlocked.
  std::atomic<bool> observed_{false};
  std::atomic<bool> abandoned_{false};
  // What few tasks need, kept out of line so that a state stays small: the awaiters after the first
  // frame and every callback, in the order they came, and the fault or cancellation.
  struct Extra {
    std::vector<Continuation> more;
    std::exception_ptr error;
  };
  Extra& extra();

  // The first awaiter, when it is a frame that came before anything else: most tasks have just it.
  std::coroutine_handle<> first_;
  std::unique_ptr<Extra> extra_;
};

template <class T>
class State : public StateBase {
 public:
  std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, StateBase, State<T>>;

template <class T>
using StatePtr = std::shared_ptr<StateOf<T>>;

// The completed state that default Task<> values share.
const std::shared_ptr<StateBase>& CompletedState();

// The library's own door to a task's state.
struct TaskAccess {
  template <class T>
  static Task<T> Make(StatePtr<T> state) {
    return Task<T>(std::move(state));
  }
  template <class T>
  static const StatePtr<T>& StateOfTask(const Task<T>& task) {
    return task.state_;
  }
  template <class T>
  static bool IsAbandoned(const Task<T>& task) {
    return task.state_->abandoned();
  }
};

// Lives inside the co_await expression, so the awaited Task (a named one or the expression's own
// temporary) outlives it and holds the state: no reference of its own to count.
template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(const StatePtr<T>& state) noexcept : state_(state.get()), owner_(&state) {}
  bool await_ready() const { return state_->done(); }
  // Await may destroy the frame that holds this awaiter and the task: nothing is read after it.
  bool await_suspend(std::coroutine_handle<> handle) const {
    if (state_->MustAwaitFromMainThread()) {
      StateBase::AwaitFromMainThread(*owner_, handle);
      return true;
    }
    return state_->Await(handle);
  }
  T await_resume() const {
    state_->Rethrow();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

 private:
  StateOf<T>* state_;
  const StatePtr<T>* owner_;  // the awaited Task's reference, for the rare await handed to the main thread
};

// A frame's memory. Frames of a few lines come packed on cache lines, so that resuming many of them
// streams only the lines they use; made and freed on any thread (block_pool.h).
void* TakeFrameBlock(std::size_t size);
void GiveFrameBlock(void* frame, std::size_t size) noexcept;

template <class T>
class PromiseBase {
 public:
  static void* operator new(std::size_t size) { return TakeFrameBlock(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { GiveFrameBlock(frame, size); }

  PromiseBase() : state_(std::make_shared<StateOf<T>>()) {}
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  // Reached with a state only when the frame is destroyed before it finished.
  ~PromiseBase() {
    if (state_) state_->Abandon();
  }

  Task<T> get_return_object() { return TaskAccess::Make<T>(state_); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // The frame is freed first, then the awaiters resume inline.
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const noexcept {
      PromiseBase& promise = handle.promise();
      StatePtr<T> state = std::move(promise.state_);
      std::exception_ptr error = std::move(promise.error_);
      handle.destroy();
      if (error) {
        state->TryFail(std::move(error));
      } else {
        state->TrySucceed();
      }
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() const noexcept { return {}; }

 protected:
  StatePtr<T> state_;
  std::exception_ptr error_;
};

template <class T>
class Promise : public PromiseBase<T> {
 public:
  void return_value(T value) { this->state_->value.emplace(std::move(value)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
 public:
  void return_void() const noexcept {}
};

template <class T>
class TaskBase {
 public:
  // True once the task ended in any way: succeeded, faulted or canceled.
  bool IsCompleted() const { return state_->done(); }
  bool IsFaulted() const { return state_->status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return state_->status() == TaskStatus::Canceled; }

  // Lets the task run on unwatched: a cancellation ends it silently, another fault goes to `onError`,
  // or to the unobserved handler when there is none.
  void Forget(std::function<void(std::exception_ptr)> onError = {}) const {
    StateBase::Forget(state_, std::move(onError));
  }

  TaskAwaiter<T> operator co_await() const noexcept { return TaskAwaiter<T>(state_); }

 protected:
  explicit TaskBase(StatePtr<T> state) noexcept : state_(std::move(state)) {}
  void CheckCompleted() const;

  StatePtr<T> state_;
};

void ThrowNotCompleted();

template <class T>
void TaskBase<T>::CheckCompleted() const {
  if (!state_->done()) ThrowNotCompleted();
}

template <class Store>
bool StateBase::TrySucceed(Store&& store) {
  std::unique_lock lock(guard_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
  std::forward<Store>(store)();
  status_.store(TaskStatus::Succeeded, std::memory_order_release);
  lock.release();
  Finish();
  return true;
}

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskBase<T> {
 public:
  using promise_type = detail::Promise<T>;

  // A task completed with a default value.
  Task() requires std::default_initializable<T> : Task(FromResult(T{})) {}

  // Rethrows the fault or cancellation; only for a completed task (else std::logic_error).
  T GetResult() const {
    this->CheckCompleted();
    this->state_->Rethrow();
    return *this->state_->value;
  }

  // The same task without its value, to race or join it with others.
  operator Task<>() const;  // NOLINT(google-explicit-constructor)

  static Task FromResult(T value) {
    auto state = std::make_shared<detail::State<T>>();
    state->TrySucceed([&] { state->value.emplace(std::move(value)); });
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::State<T>>();
    state->TryFail(std::move(error));
    return Task(std::move(state));
  }
  static Task Canceled() {
    auto state = std::make_shared<detail::State<T>>();
    state->TryCancel();
    return Task(std::move(state));
  }

 private:
  friend struct detail::TaskAccess;
  explicit Task(detail::StatePtr<T> state) noexcept : detail::TaskBase<T>(std::move(state)) {}
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<void> {
 public:
  using promise_type = detail::Promise<void>;

  // A completed task.
  Task() noexcept : TaskBase(detail::CompletedState()) {}

  // Rethrows the fault or cancellation; only for a completed task (else std::logic_error).
  void GetResult() const;

  static Task CompletedTask() { return Task(); }
  static Task FromException(std::exception_ptr error);
  static Task Canceled();

 private:
  friend struct detail::TaskAccess;
  explicit Task(detail::StatePtr<void> state) noexcept : TaskBase(std::move(state)) {}
};

template <class T>
Task<T>::operator Task<>() const {
  return detail::TaskAccess::Make<void>(std::shared_ptr<detail::StateBase>(this->state_));
}

}  // namespace platform::async
