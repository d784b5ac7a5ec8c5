/*
 * Places a tween at a point of its timeline and manages its end. Frame updates, seeks, rewinds and
 * finite completion come down to MoveTo, which starts the tween when needed, turns the position
 * into a loop and the seconds into it, and hands those to Render. Any callback may kill the tween,
 * so the steps of a move check killed before going on. Busy counts the calls in progress, and
 * Release waits until the last of them has ended.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"
#include "platform/tween/tween_manager.h"

namespace platform::tween::detail {

TweenCore::TweenCore() : ease(DefaultEase()) {}

TweenCore::~TweenCore() = default;

// Release destroys the callbacks, one of which may be running, so only the outermost Busy does it.
// When onUpdate calls Kill, busy_ is 1 for the move, 2 for the callback and 3 inside Kill; the
// release comes when it falls back to 0, as the move returns. released_ keeps a later Busy from
// releasing again.
TweenCore::Busy::~Busy() {
  if (--core_.busy_ == 0 && core_.killed && !core_.released_) {
    core_.released_ = true;
    core_.Release();
  }
}

void TweenCore::SetTarget(const Object* object) {
  target_ = Ptr<const Object>(object);
  hasTarget_ = object != nullptr;
}

TweenCallbacks& TweenCore::callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
  return *callbacks_;
}

// With delay 0.5, duration 2 and 3 loops the span is 6.5. A tween without duration spans just its
// delay, even with loops at -1, so it can end.
double TweenCore::Span() const {
  if (duration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(1, loops);
}

float TweenCore::EaseAt(double seconds) const {
  if (duration <= 0) return 1;
  if (curve) return curve(static_cast<float>(seconds / duration));
  return Evaluate(ease, static_cast<float>(seconds), duration, overshoot, period);
}

void TweenCore::CheckLoopType(LoopType) const {}

void TweenCore::Call(std::function<void()> TweenCallbacks::*which) {
  if (!callbacks_) return;
  const std::function<void()>& function = (*callbacks_).*which;
  if (function) CallGuarded(function);
}

void TweenCore::CallGuarded(const std::function<void()>& function) {
  Busy busy(*this);
  GuardedCall(function);
}

void TweenCore::MoveTo(double to, bool withCallbacks) {
  if (killed) return;
  if (TargetLost()) {
    Drop(true);
    return;
  }
  if (parent) {
    MoveToUnguarded(to, withCallbacks);
    return;
  }
  // A failing getter or setter would fail every frame: the tween stops instead.
  try {
    MoveToUnguarded(to, withCallbacks);
  } catch (...) {
    Debug::LogException(std::current_exception());
    Kill();
  }
}

void TweenCore::MoveToUnguarded(double to, bool withCallbacks) {
  Busy busy(*this);
  const double span = Span();
  to = std::clamp(to, 0.0, span);
  const double from = position;
  // An unstarted tween passes even at an unchanged position; otherwise one placed at 0 with no
  // delay would not start.
  if (started && to == from && complete == (to >= span)) return;  // nothing would change
  position = to;

  if (to < delay) {
    // Back inside the delay: the start values show until it has passed again.
    if (started && from > to) Render(0, 0, false);
    completedLoops = 0;
    complete = false;
    return;
  }
  if (!started) {
    started = true;
    Startup();
    if (withCallbacks) {
      Call(&TweenCallbacks::onStart);
      if (killed) return;
      if (!parent && playing) Call(&TweenCallbacks::onPlay);
      if (killed) return;
    }
  }

  const double local = to - delay;
  int loop = 0;
  double seconds = 0;
  bool done = false;
  if (duration <= 0) {
    done = true;
  } else {
    // With delay 1, duration 2 and 3 loops, to = 6 gives local 5 and passed 2, so loop 2 at 1
    // second. At to = 7 passed is 3, and the branch below shows loop 2 at its full 2 seconds
    // instead of the start of a fourth loop.
    const double passed = std::floor(local / duration);
    if (loops > 0 && passed >= loops) {
      loop = loops - 1;
      seconds = duration;
      done = true;
    } else {
      loop = static_cast<int>(passed);
      seconds = local - passed * duration;
    }
  }
  const int finishedLoops = done ? std::max(1, loops) : loop;

  Render(loop, seconds, withCallbacks);
  if (killed) return;
  if (withCallbacks) {
    Call(&TweenCallbacks::onUpdate);
    if (killed) return;
    // One long step can cross several loop ends: going from completedLoops 0 to finishedLoops 2
    // calls onStepComplete twice. Moving backwards calls it not at all.
    for (int k = completedLoops; k < finishedLoops && to > from; ++k) {
      Call(&TweenCallbacks::onStepComplete);
      if (killed) return;
    }
  }
  completedLoops = finishedLoops;
  const bool wasComplete = complete;
  complete = done;
  if (done && !wasComplete) {
    if (withCallbacks) Call(&TweenCallbacks::onComplete);
    if (killed) return;
    Finished();
  }
}

void TweenCore::Advance(float deltaSeconds) {
  if (killed || parent || !playing || complete) return;
  MoveTo(position + static_cast<double>(deltaSeconds), true);
}

void TweenCore::Play() {
  if (killed || parent || playing || complete) return;
  if (TargetLost()) {
    Drop(true);
    return;
  }
  playing = true;
  // Before the start this is left to MoveTo, which calls onPlay itself once the delay is over.
  if (started) Call(&TweenCallbacks::onPlay);
}

void TweenCore::Pause() {
  if (killed || parent) return;
  playing = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed || parent) return;
  const double to = includeDelay ? 0.0 : static_cast<double>(delay);
  if (started) {
    MoveTo(to, false);
  } else {
    position = to;  // it starts, with its callbacks, at its next update
  }
  if (!killed) playing = true;
}

void TweenCore::Rewind() {
  if (killed || parent) return;
  if (started) {
    MoveTo(0, false);
  } else {
    position = 0;
  }
  playing = false;
}

void TweenCore::Goto(double seconds, bool andPlay) {
  if (killed || parent) return;
  MoveTo(static_cast<double>(delay) + std::max(0.0, seconds), false);
  playing = andPlay;
}

void TweenCore::CompleteNow(bool withCallbacks) {
  if (killed || complete) return;
  if (TargetLost()) {
    Drop(true);
    return;
  }
  if (loops >= 0 || duration <= 0) {
    MoveTo(Span(), withCallbacks);
    return;
  }
  // Endless: the end of the loop it is in.
  if (!started) MoveTo(delay, withCallbacks);
  if (killed) return;
  Busy busy(*this);
  try {
    const int loop = completedLoops;
    Render(loop, duration, withCallbacks);
    if (killed) return;
    // With delay 1, duration 2 and loop 3 the position becomes 1 + 2 * 4 = 9, the end of that
    // loop, with 4 loops completed.
    position = static_cast<double>(delay) + static_cast<double>(duration) * (loop + 1);
    completedLoops = loop + 1;
    complete = true;
    if (withCallbacks) {
      Call(&TweenCallbacks::onUpdate);
      if (killed) return;
      Call(&TweenCallbacks::onStepComplete);
      if (killed) return;
      Call(&TweenCallbacks::onComplete);
      if (killed) return;
    }
  } catch (...) {
    Debug::LogException(std::current_exception());
    Kill();
    return;
  }
  Finished();
}

// A tween that is kept, or is part of a sequence, ends its task but stays alive, so a kept one can
// still be restarted or rewound.
void TweenCore::Finished() {
  if (!parent && autoKill) {
    Kill();
  } else {
    EndTask();
  }
}

void TweenCore::Kill() {
  if (killed) return;
  if (TargetLost()) {
    Drop(true);  // its OnKill could reach for the target
    return;
  }
  Busy busy(*this);
  // Set before onKill runs, so a Kill from inside that callback returns at once.
  killed = true;
  playing = false;
  OnKilled();
  TweenManager::Get().NoteChanged();
  Call(&TweenCallbacks::onKill);
  EndTask();
}

void TweenCore::Drop(bool endTask) {
  if (killed) return;
  Busy busy(*this);
  killed = true;
  playing = false;
  OnKilled();
  TweenManager::Get().NoteChanged();
  if (endTask) {
    EndTask();
  } else {
    completion_.reset();
  }
}

void TweenCore::EndTask() {
  if (!completion_) return;
  auto completion = std::move(*completion_);
  completion_.reset();
  completion.TrySetResult();
}

// A callback may hold a handle to its own tween; clearing it breaks that cycle of shared pointers,
// which would otherwise keep the core alive.
void TweenCore::Release() {
  callbacks_.reset();
  curve = nullptr;
}

async::Task<> TweenCore::AsTask() {
  if (killed || complete) return async::Task<>::CompletedTask();
  if (!completion_) completion_.emplace();
  return completion_->task();
}

}  // namespace platform::tween::detail
