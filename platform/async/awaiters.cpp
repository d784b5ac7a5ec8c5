#include "platform/async/awaiters.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/block_pool.h"
#include "platform/async/time_tolerance.h"
#include "platform/async/when.h"
#include "platform/engine/main_thread_dispatcher.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"

namespace platform::async {
namespace {

// A wait is made and dropped once per resume: its blocks come from the size class's pool, packed on
// cache lines, instead of going through malloc each time.
template <class T>
class RecyclingAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= detail::BlockPool::LINE);

  RecyclingAllocator() = default;
  template <class U>
  explicit RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(detail::BlockPoolFor<sizeof(T)>().Take());
  }
  void deallocate(T* block, std::size_t n) noexcept {
    if (n != 1) {
      ::operator delete(block);
      return;
    }
    detail::BlockPoolFor<sizeof(T)>().Give(block);
  }

  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

// One pending wait: the task's state itself, kept by the batch that polls it. When the loop drops the
// batch unfinished (PlayerLoop::Clear), the wait abandons its task and the frames awaiting it are freed.
// Only the main thread polls and drops batches, so only it completes a wait.
class FrameWait : public detail::StateBase {
 public:
  explicit FrameWait(CancellationToken token) noexcept
      : StateBase(MainThreadOnly{}), token_(std::move(token)) {}

  // Polls once: true when the wait ended, and then `self`, the batch's reference, is let go.
  virtual bool Poll(std::shared_ptr<FrameWait>& self) = 0;

 protected:
  template <class Ready>
  bool PollWith(Ready&& ready) {
    if (token_.IsCancellationRequested()) {
      TryCancel();
      return true;
    }
    try {
      if (!ready()) return false;
    } catch (...) {
      TryFail(std::current_exception());
      return true;
    }
    TrySucceed();
    return true;
  }

 private:
  CancellationToken token_;
};

// A wait that ended while its batch held the only reference (nobody can read its task any more) leaves
// its block, with the shared pointer's count in it, to the next wait of its kind: a coroutine that waits
// again in a loop then costs no allocation, count set-up or freeing. The wait itself is destroyed at once,
// as the last reference going would have done; the block stays here empty until the next Start builds
// in it. Only the main thread starts and polls waits, so only it uses this list.
template <class Wait>
class Spares {
 public:
  static void Release(std::shared_ptr<FrameWait>& self) noexcept {
    Spares& list = Get();
    if (self.use_count() != 1 || list.count_ == CAPACITY) {
      self.reset();
      return;
    }
    // Orders the last other owner's accesses (on any thread) before the reuse.
    std::atomic_thread_fence(std::memory_order_acquire);
    Wait* wait = static_cast<Wait*>(self.get());
    void* storage = wait;
    std::destroy_at(wait);
    // A free slot's owner is empty, so `self` ends empty.
    Block& block = list.blocks_[list.count_++];
    block.owner.swap(self);
    block.storage = storage;
  }

  template <class... Args>
  static std::shared_ptr<FrameWait> Take(Args&&... args) noexcept {
    static_assert(std::is_nothrow_constructible_v<Wait, Args&&...>, "an empty block must never be left");
    Spares& list = Get();
    if (list.count_ == 0) return nullptr;
    Block& block = list.blocks_[--list.count_];
    // The owner's pointer reaches the new wait: it has the type and the place of the old one.
    ::new (block.storage) Wait(std::forward<Args>(args)...);
    return std::move(block.owner);
  }

 private:
  struct Block {
    std::shared_ptr<FrameWait> owner;  // holds no live wait while it sits here
    void* storage = nullptr;
  };
  static constexpr std::size_t CAPACITY = 16;

  static Spares& Get() noexcept;

  std::array<Block, CAPACITY> blocks_{};
  std::size_t count_ = 0;
};

// Never destroyed: an empty block must never reach the shared pointer's destructor. Built at compile
// time, so reaching it needs no first-use check.
template <class T>
union Immortal {
  constexpr Immortal() : value() {}
  ~Immortal() {}
  T value;
};

template <class Wait>
constinit Immortal<Spares<Wait>> spares;

template <class Wait>
Spares<Wait>& Spares<Wait>::Get() noexcept {
  return spares<Wait>.value;
}

// Each kind of wait says when it is ready; REUSED kinds recycle their blocks through Spares.
template <class Wait, bool REUSED = false>
class WaitOf : public FrameWait {
 public:
  using FrameWait::FrameWait;
  static constexpr bool REUSES_BLOCKS = REUSED;

  bool Poll(std::shared_ptr<FrameWait>& self) final {
    if (!PollWith([this] { return static_cast<Wait*>(this)->Ready(); })) return false;
    if constexpr (REUSED) {
      Spares<Wait>::Release(self);
    } else {
      self.reset();
    }
    return true;
  }
};

// Waits that follow each other in one phase's list share one PlayerLoop poller, so that a wait costs a
// slot in a vector instead of a poller of its own. A batch takes a new wait only while it is provably
// the last poller of its phase, which keeps the order every wait is polled in the order of the calls,
// interleaved with other pollers exactly as if each wait had its own.
class WaitBatch {
 public:
  WaitBatch() = default;
  WaitBatch(const WaitBatch&) = delete;
  WaitBatch& operator=(const WaitBatch&) = delete;
  ~WaitBatch();

  static void Add(Timing timing, std::shared_ptr<FrameWait>&& wait) {
    Open& open = Phases()[static_cast<int>(timing)].open;
    if (TakesMore(open, timing)) {
      open.batch->waits_.push_back(std::move(wait));
    } else {
      AddToNewBatch(timing, std::move(wait));
    }
  }

  // Polls every wait once, in order; true when none is left.
  bool Poll();

 private:
  // Where a batch may still take waits: it was the last poller of its phase when `pending` pollers
  // were queued, outside that phase's run or inside the poll of batch `poll`.
  struct Open {
    WaitBatch* batch = nullptr;
    std::size_t pending = 0;
    std::uint64_t poll = 0;
  };
  struct Phase {
    Open open;
    // The storage of the last batch that ran empty: the waits it resumed usually wait again.
    std::vector<std::shared_ptr<FrameWait>> spare;
  };
  static std::array<Phase, TIMING_COUNT>& Phases();
  static std::uint64_t& RunningPoll();
  static bool TakesMore(const Open& open, Timing timing);
  static void AddToNewBatch(Timing timing, std::shared_ptr<FrameWait>&& wait);

  static constexpr std::size_t PREFETCH_AHEAD = 8;

  std::vector<std::shared_ptr<FrameWait>> waits_;
  Timing timing_ = Timing::Update;
  bool polled_ = false;  // a batch that was polled may have pollers behind it
};

// Never destroyed: the loop's own static list may free batches after this one would have gone.
std::array<WaitBatch::Phase, TIMING_COUNT>& WaitBatch::Phases() {
  static auto* phases = new std::array<Phase, TIMING_COUNT>();
  return *phases;
}

// The batch poll running now (0 for none), numbered so a later poll never matches an earlier one.
std::uint64_t& WaitBatch::RunningPoll() {
  static std::uint64_t running = 0;
  return running;
}

bool WaitBatch::TakesMore(const Open& open, Timing timing) {
  if (!open.batch || open.batch->polled_) return false;
  // Inside a phase's run only the batch poll that opened it may add (the same poll means the same
  // run); outside, only while that phase is not running.
  if (open.poll != 0) {
    if (open.poll != RunningPoll()) return false;
  } else if (PlayerLoop::CurrentPhase() == timing) {
    return false;
  }
  // The loop's list only grows outside a run and within one poller's call, so an unchanged length
  // means nothing was queued behind the batch.
  return PlayerLoop::PendingCount(timing) == open.pending;
}

void WaitBatch::AddToNewBatch(Timing timing, std::shared_ptr<FrameWait>&& wait) {
  Phase& phase = Phases()[static_cast<int>(timing)];
  Open& open = phase.open;
  auto batch = std::make_shared<WaitBatch>();
  batch->timing_ = timing;
  batch->waits_.swap(phase.spare);
  batch->waits_.push_back(std::move(wait));
  std::uint64_t poll = PlayerLoop::CurrentPhase() == timing ? RunningPoll() : 0;
  if (PlayerLoop::CurrentPhase() == timing && poll == 0) {
    // Added by another poller of the running phase: this batch can never prove it is last.
    open = Open{};
  } else {
    open = Open{batch.get(), 0, poll};
  }
  PlayerLoop::Add(timing, [batch = std::move(batch)] { return batch->Poll(); });
  if (open.batch) open.pending = PlayerLoop::PendingCount(timing);
}

bool WaitBatch::Poll() {
  polled_ = true;
  static std::uint64_t polls = 0;
  std::uint64_t outer = std::exchange(RunningPoll(), ++polls);
  // Nothing joins this batch while it runs, so its length stays put; a finished wait is dropped
  // after it resumed its awaiters.
  std::size_t kept = 0;
  std::size_t count = waits_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The waits and the frames awaiting them were touched a frame or more ago and are out of the cache
    // by now: each wait is fetched well ahead, and its frame once the wait itself has arrived.
    if (i + 2 * PREFETCH_AHEAD < count) {
      const char* ahead = reinterpret_cast<const char*>(waits_[i + 2 * PREFETCH_AHEAD].get());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (i + PREFETCH_AHEAD < count) waits_[i + PREFETCH_AHEAD]->PrefetchAwaiter();
    if (!waits_[i]->Poll(waits_[i])) {
      if (kept != i) waits_[kept] = std::move(waits_[i]);
      ++kept;
    }
  }
  waits_.resize(kept);
  RunningPoll() = outer;
  if (kept != 0) return false;
  auto& spare = Phases()[static_cast<int>(timing_)].spare;
  if (spare.capacity() < waits_.capacity()) spare.swap(waits_);
  return true;
}

WaitBatch::~WaitBatch() {
  Open& open = Phases()[static_cast<int>(timing_)].open;
  if (open.batch == this) open = Open{};
  // Freeing the awaiting frames may start new waits: none may join this batch.
  auto waits = std::move(waits_);
  for (auto& wait : waits) wait->Abandon();
}

template <class Wait, class... Args>
Task<> Start(Timing timing, CancellationToken token, Args&&... args) {
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  std::shared_ptr<FrameWait> wait;
  if constexpr (Wait::REUSES_BLOCKS) wait = Spares<Wait>::Take(std::move(token), std::forward<Args>(args)...);
  if (!wait) {
    wait =
        std::allocate_shared<Wait>(RecyclingAllocator<Wait>(), std::move(token), std::forward<Args>(args)...);
  }
  Task<> task = detail::TaskAccess::Make<void>(wait);
  WaitBatch::Add(timing, std::move(wait));
  return task;
}

class FirstPoll final : public WaitOf<FirstPoll, true> {
 public:
  using WaitOf::WaitOf;
  static bool Ready() { return true; }
};

class FrameCount final : public WaitOf<FrameCount, true> {
 public:
  FrameCount(CancellationToken token, int frames) noexcept
      : WaitOf(std::move(token)), until_(Time::frameCount + frames) {}
  bool Ready() const { return Time::frameCount >= until_; }

 private:
  int until_;
};

class FrameTime final : public WaitOf<FrameTime> {
 public:
  FrameTime(CancellationToken token, double seconds, bool scaled, Timing timing)
      : WaitOf(std::move(token)), seconds_(seconds), scaled_(scaled), fixed_(timing == Timing::FixedUpdate) {}

  bool Ready() {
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

class RealTime final : public WaitOf<RealTime> {
 public:
  RealTime(CancellationToken token, double seconds)
      : WaitOf(std::move(token)), deadline_(Time::realtimeSinceStartup + seconds) {}

  bool Ready() const { return Time::realtimeSinceStartup + detail::TIME_TOLERANCE_SECONDS >= deadline_; }

 private:
  double deadline_;
};

class Predicate final : public WaitOf<Predicate> {
 public:
  Predicate(CancellationToken token, std::function<bool()> predicate, bool until)
      : WaitOf(std::move(token)), predicate_(std::move(predicate)), until_(until) {}

  bool Ready() const { return predicate_() == until_; }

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
  return detail::onMainThread;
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
