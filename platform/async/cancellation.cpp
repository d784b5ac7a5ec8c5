/*
 * Sources, tokens and registrations work on one shared state, which holds the cancelled flag and
 * the callbacks still to run. Sources, tokens and a queued deadline keep that state alive, while
 * registrations refer to it weakly. Cancelling sets the flag and then drains the callbacks; a
 * deadline is a poll that ends in the same step, and a linked source is cancelled by callbacks
 * registered on its parents.
 */
#include "platform/async/cancellation.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/async/time_tolerance.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"

namespace platform::async {

namespace detail {

class CancellationState {
 public:
  bool canceled = false;
  std::map<std::size_t, std::function<void()>> callbacks;  // keyed by id, so in registration order
  std::size_t nextId = 1;
  std::vector<Registration> links;  // on the parent tokens of a linked source
  double deadline = 0;
  bool timerQueued = false;

  void Cancel() {
    if (canceled) return;
    // Set before any callback runs: a nested Cancel then returns at once, and a callback
    // registered meanwhile runs immediately instead of joining the map being drained.
    canceled = true;
    // Unregisters from the parents, which have nothing left to cancel here. When a parent's own
    // callback led here, its entry is already out of the map and the erase finds nothing.
    links.clear();
    // Take each callback out before calling it, so one that disposes others or itself is safe.
    while (!callbacks.empty()) {
      auto first = callbacks.begin();
      auto callback = std::move(first->second);
      callbacks.erase(first);
      GuardedCall(callback);
    }
  }
};

}  // namespace detail

const char* OperationCanceledException::what() const noexcept {
  return "The operation was canceled.";
}

Registration::Registration(std::weak_ptr<detail::CancellationState> state, std::size_t id)
    : state_(std::move(state)), id_(id) {}

Registration::Registration(Registration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

Registration& Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // Without this the old callback would stay registered with nothing left to unregister it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Registration::~Registration() {
  Dispose();
}

void Registration::Dispose() {
  // Ids start at 1, so the 0 of an emptied registration matches no callback.
  if (auto state = state_.lock()) state->callbacks.erase(id_);
  state_.reset();
  id_ = 0;
}

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : state_(std::move(state)) {}

bool CancellationToken::StateCanceled() const {
  return state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

Registration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->canceled) {
    // Called unguarded, unlike in Cancel: an exception reaches the caller of Register.
    callback();
    return {};
  }
  std::size_t id = state_->nextId++;
  state_->callbacks.emplace(id, std::move(callback));
  return Registration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

// Destroying the source cancels nothing: its tokens keep the shared state and its CancelAfter deadline.
CancellationTokenSource::~CancellationTokenSource() = default;

CancellationToken CancellationTokenSource::Token() const {
  return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
  return state_ && state_->canceled;
}

void CancellationTokenSource::Cancel() {
  if (!state_) return;
  auto keep = state_;  // a callback may destroy this source
  keep->Cancel();
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
  if (!state_ || state_->canceled) return;
  if (delay.count() <= 0) {
    Cancel();
    return;
  }
  state_->deadline = Time::realtimeSinceStartup + static_cast<double>(delay.count()) / 1000.0;
  // The queued poll reads the deadline afresh, so moving it is enough: 5 s asked at time 10 gives
  // 15, then 1 s asked at 12 gives 13. The flag is never reset, as the poll finishes only once the
  // state is cancelled.
  if (state_->timerQueued) return;
  state_->timerQueued = true;
  PlayerLoop::Add(Timing::Initialization, [state = state_] {
    if (state->canceled) return true;
    if (Time::realtimeSinceStartup + detail::TIME_TOLERANCE_SECONDS < state->deadline) return false;
    state->Cancel();
    return true;
  });
}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource linked;
  std::weak_ptr<detail::CancellationState> weak = linked.state_;
  for (const auto& token : tokens) {
    if (token.IsCancellationRequested()) {
      // Also drops the links made to earlier tokens in the list.
      linked.Cancel();
      break;
    }
    if (!token.CanBeCanceled()) continue;
    // The parent holds the child weakly: a dropped linked source costs the parent only an empty callback.
    linked.state_->links.push_back(token.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    }));
  }
  return linked;
}

}  // namespace platform::async
