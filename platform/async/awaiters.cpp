#include "platform/async/awaiters.h"

#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/async/time_tolerance.h"
#include "platform/async/when.h"
#include "platform/engine/main_thread_dispatcher.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"

namespace platform::async {
namespace {

// Static initialisation runs on the thread that runs main, which is the one that runs the frames.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

// One pending wait: the task's state itself, kept by the PlayerLoop poller that drives it. When the
// loop drops the poller unfinished (PlayerLoop::Clear), the wait abandons its task and the frames
// awaiting it are freed.
class FrameWait : public detail::StateBase {
 public:
  explicit FrameWait(CancellationToken token) : token_(std::move(token)) {}

  bool Poll() {
    if (token_.IsCancellationRequested()) {
      TryFail(std::make_exception_ptr(OperationCanceledException()));
      return true;
    }
    try {
      if (!Ready()) return false;
    } catch (...) {
      TryFail(std::current_exception());
      return true;
    }
    TrySucceed();
    return true;
  }

  // Copies of the poller count as one producer: the last to go abandons the wait if still pending.
  void AddPoller() { ++pollers_; }
  void RemovePoller() {
    if (--pollers_ == 0) Abandon();
  }

 protected:
  virtual bool Ready() = 0;

 private:
  CancellationToken token_;
  int pollers_ = 0;
};

class Poller {
 public:
  explicit Poller(std::shared_ptr<FrameWait> wait) : wait_(std::move(wait)) { wait_->AddPoller(); }
  Poller(const Poller& other) : wait_(other.wait_) {
    if (wait_) wait_->AddPoller();
  }
  Poller(Poller&& other) noexcept = default;
  Poller& operator=(const Poller&) = delete;
  Poller& operator=(Poller&&) = delete;
  ~Poller() {
    if (wait_) wait_->RemovePoller();
  }

  bool operator()() const { return wait_->Poll(); }

 private:
  std::shared_ptr<FrameWait> wait_;
};

template <class Wait, class... Args>
Task<> Start(Timing timing, CancellationToken token, Args&&... args) {
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  auto wait = std::make_shared<Wait>(std::move(token), std::forward<Args>(args)...);
  Task<> task = detail::TaskAccess::Make<void>(wait);
  PlayerLoop::Add(timing, Poller(std::move(wait)));
  return task;
}

class FirstPoll final : public FrameWait {
 public:
  using FrameWait::FrameWait;

 protected:
  bool Ready() override { return true; }
};

class FrameCount final : public FrameWait {
 public:
  FrameCount(CancellationToken token, int frames)
      : FrameWait(std::move(token)), until_(Time::frameCount + frames) {}

 protected:
  bool Ready() override { return Time::frameCount >= until_; }

 private:
  int until_;
};

class FrameTime final : public FrameWait {
 public:
  FrameTime(CancellationToken token, double seconds, bool scaled, Timing timing)
      : FrameWait(std::move(token)),
        seconds_(seconds),
        scaled_(scaled),
        fixed_(timing == Timing::FixedUpdate) {}

 protected:
  bool Ready() override {
    // The frame of the call had its time before the wait began.
    if (Time::frameCount == startFrame_) return false;
    if (fixed_) {
      elapsed_ += scaled_ ? Time::fixedDeltaTime : Time::fixedUnscaledDeltaTime;
    } else {
      elapsed_ += scaled_ ? Time::deltaTime : Time::unscaledDeltaTime;
    }
    return elapsed_ + detail::TIME_TOLERANCE_SECONDS >= seconds_;
  }

 private:
  double seconds_;
  bool scaled_;
  bool fixed_;
  int startFrame_ = Time::frameCount;
  double elapsed_ = 0;
};

class RealTime final : public FrameWait {
 public:
  RealTime(CancellationToken token, double seconds)
      : FrameWait(std::move(token)), deadline_(Time::realtimeSinceStartup + seconds) {}

 protected:
  bool Ready() override { return Time::realtimeSinceStartup + detail::TIME_TOLERANCE_SECONDS >= deadline_; }

 private:
  double deadline_;
};

class Predicate final : public FrameWait {
 public:
  Predicate(CancellationToken token, std::function<bool()> predicate, bool until)
      : FrameWait(std::move(token)), predicate_(std::move(predicate)), until_(until) {}

 protected:
  bool Ready() override { return predicate_() == until_; }

 private:
  std::function<bool()> predicate_;
  bool until_;
};

Task<> DelayFor(double seconds, DelayType type, Timing timing, CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  if (seconds <= 0) return Task<>::CompletedTask();
  if (type == DelayType::Realtime) return Start<RealTime>(timing, std::move(token), seconds);
  return Start<FrameTime>(timing, std::move(token), seconds, type == DelayType::DeltaTime, timing);
}

Task<> WaitFor(std::function<bool()> predicate, bool until, Timing timing, CancellationToken token) {
  if (!predicate) throw std::invalid_argument("a wait needs a predicate");
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  try {
    if (predicate() == until) return Task<>::CompletedTask();
  } catch (...) {
    return Task<>::FromException(std::current_exception());
  }
  return Start<Predicate>(timing, std::move(token), std::move(predicate), until);
}

}  // namespace

Task<> NextFrame(Timing timing, CancellationToken token) {
  return Start<FrameCount>(timing, std::move(token), 1);
}

// PlayerLoop holds a poller added during its own phase for the next run, which gives "else next frame".
Task<> Yield(Timing timing, CancellationToken token) {
  return Start<FirstPoll>(timing, std::move(token));
}

Task<> WaitForEndOfFrame(CancellationToken token) {
  return Yield(Timing::PostLateUpdate, std::move(token));
}

Task<> Delay(std::chrono::milliseconds duration, DelayType type, Timing timing, CancellationToken token) {
  return DelayFor(static_cast<double>(duration.count()) / 1000.0, type, timing, std::move(token));
}

Task<> Delay(TimeSpan duration, DelayType type, Timing timing, CancellationToken token) {
  return DelayFor(duration.TotalSeconds(), type, timing, std::move(token));
}

Task<> DelaySeconds(float seconds, DelayType type, Timing timing, CancellationToken token) {
  return DelayFor(seconds, type, timing, std::move(token));
}

Task<> DelayFrames(int frames, Timing timing, CancellationToken token) {
  if (frames < 0) throw std::invalid_argument("DelayFrames needs a frame count of 0 or more");
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  if (frames == 0) return Task<>::CompletedTask();
  return Start<FrameCount>(timing, std::move(token), frames);
}

Task<> WaitUntil(std::function<bool()> predicate, Timing timing, CancellationToken token) {
  return WaitFor(std::move(predicate), true, timing, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, Timing timing, CancellationToken token) {
  return WaitFor(std::move(predicate), false, timing, std::move(token));
}

bool MainThreadAwaitable::await_ready() const noexcept {
  return std::this_thread::get_id() == MAIN_THREAD;
}

void MainThreadAwaitable::await_suspend(std::coroutine_handle<> handle) const {
  // Work dropped unrun (the engine shutting down) frees the frame with it.
  MainThreadDispatcher::Post([frame = std::make_shared<detail::Continuation>(handle)] { frame->Run(); });
}

MainThreadAwaitable SwitchToMainThread() {
  return {};
}

Task<bool> WaitAtMost(Task<> work, std::chrono::milliseconds timeout, DelayType type, Timing timing,
                      CancellationToken token) {
  CancellationTokenSource timer = CancellationTokenSource::CreateLinked({token});
  co_await WhenAny(work, Delay(timeout, type, timing, timer.Token()));
  timer.Cancel();
  co_return work.IsCompleted();
}

}  // namespace platform::async
