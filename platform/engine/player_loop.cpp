/*
 * Keeps one list of pollers per timing; a run polls its list once and puts back those not yet
 * done. Add, Run and Clear must update pending_ whenever a list's length changes, since
 * PendingCount reads only that. Nothing here locks, so calls must not overlap across threads.
 */
#include "platform/engine/player_loop.h"

#include <array>
#include <exception>
#include <utility>

#include "platform/engine/debug.h"

namespace platform {
namespace {

struct LoopState {
  std::array<std::vector<PlayerLoop::Poller>, TIMING_COUNT> pollers;
  std::optional<Timing> current;
  int lastRun = -1;  // highest phase already run in this frame
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

void PlayerLoop::Add(Timing timing, Poller poller) {
  auto& list = State().pollers[static_cast<int>(timing)];
  list.push_back(std::move(poller));
  pending_[static_cast<int>(timing)] = list.size();
}

void PlayerLoop::Run(Timing timing) {
  auto& state = State();
  auto& list = state.pollers[static_cast<int>(timing)];
  state.current = timing;
  // Swap out the list so pollers added during the run wait for the next run of this phase.
  std::vector<Poller> running;
  running.swap(list);
  // Until the run ends, the count covers only pollers added meanwhile, not those being polled.
  pending_[static_cast<int>(timing)] = 0;
  std::vector<Poller> keep;
  keep.reserve(running.size());
  for (auto& poller : running) {
    // Stays true if the poller throws, so a failing one is logged once and dropped.
    bool done = true;
    try {
      done = poller();
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
    if (!done) keep.push_back(std::move(poller));
  }
  // Survivors go first, keeping registration order ahead of newcomers.
  for (auto& poller : list) keep.push_back(std::move(poller));
  list.swap(keep);
  pending_[static_cast<int>(timing)] = list.size();
  state.current.reset();
  // Only ever raised within a frame: after phase 3, running phase 1 leaves 3, so 2 still counts as
  // past.
  if (static_cast<int>(timing) > state.lastRun) state.lastRun = static_cast<int>(timing);
}

std::optional<Timing> PlayerLoop::CurrentPhase() {
  return State().current;
}

bool PlayerLoop::IsAheadInFrame(Timing timing) {
  auto& state = State();
  // lastRun rises only when a run ends, so the running phase needs its own check.
  if (state.current && *state.current == timing) return false;
  return static_cast<int>(timing) > state.lastRun;
}

void PlayerLoop::BeginFrame() {
  State().lastRun = -1;
}

void PlayerLoop::Clear() {
  auto& state = State();
  for (auto& list : state.pollers) list.clear();
  for (int i = 0; i < TIMING_COUNT; ++i) pending_[i] = state.pollers[i].size();
  state.current.reset();
  state.lastRun = -1;
}

}  // namespace platform
