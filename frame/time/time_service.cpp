/*
 * Runs registered callbacks from two player-loop pollers: intervals in Update and per-frame ticks
 * in LateUpdate. The pollers hold a small shared record instead of the service, and clearing its
 * pointer ends them. Registration ignores empty callbacks and those already in the same list, and
 * removal finds them by equality. Each pass walks a snapshot, with an active flag to skip entries
 * removed meanwhile.
 */
#include "frame/time/time_service.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/guarded_call.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"

namespace hollin {

using platform::PlayerLoop;
using platform::Time;
using platform::Timing;

// The frame pollers reach the service through this and stop once it is gone.
struct TimeService::Loop {
  TimeService* service = nullptr;
};

TimeService::TimeService() : loop_(std::make_shared<Loop>()) {
  loop_->service = this;
  // The lambda owns a share of the record, so it can still test the pointer after the service is
  // destroyed.
  PlayerLoop::Add(Timing::Update, [loop = loop_] {
    if (loop->service == nullptr) return true;
    loop->service->RunIntervals();
    return false;
  });
  PlayerLoop::Add(Timing::LateUpdate, [loop = loop_] {
    if (loop->service == nullptr) return true;
    loop->service->RunLateTicks();
    return false;
  });
}

TimeService::~TimeService() {
  loop_->service = nullptr;
}

void TimeService::Dispose() {
  loop_->service = nullptr;
  // Clearing the lists alone would not stop a pass that is under way, since its snapshot still
  // holds the entries; the flag does.
  for (auto& interval : intervals_) interval->active = false;
  for (auto& tick : ticks_) tick->active = false;
  intervals_.clear();
  ticks_.clear();
  AbstractService::Dispose();
}

void TimeService::RegisterInterval(Callback callback, float seconds) {
  if (!callback) return;
  for (const auto& interval : intervals_) {
    // The first registration wins: the same callback with another period changes nothing until it
    // is unregistered.
    if (interval->callback == callback) return;
  }
  auto interval = std::make_shared<Interval>();
  interval->callback = std::move(callback);
  // Negative periods become 0, which runs the callback on every Update pass after the arming
  // frame.
  interval->seconds = std::max(0.0, static_cast<double>(seconds));
  // The arming frame is not counted, because its delta time covers time before the registration.
  interval->armedFrame = Time::frameCount;
  intervals_.push_back(std::move(interval));
}

void TimeService::UnregisterInterval(const Callback& callback) {
  auto found = std::find_if(intervals_.begin(), intervals_.end(),
                            [&](const auto& interval) { return interval->callback == callback; });
  if (found == intervals_.end()) return;
  (*found)->active = false;
  intervals_.erase(found);
}

void TimeService::RegisterLateUpdateTick(Callback action) {
  if (!action) return;
  for (const auto& tick : ticks_) {
    if (tick->action == action) return;
  }
  ticks_.push_back(std::make_shared<Tick>(Tick{std::move(action), true}));
}

void TimeService::UnregisterLateUpdateTick(const Callback& action) {
  auto found =
      std::find_if(ticks_.begin(), ticks_.end(), [&](const auto& tick) { return tick->action == action; });
  if (found == ticks_.end()) return;
  (*found)->active = false;
  ticks_.erase(found);
}

void TimeService::RunIntervals() {
  // A snapshot: callbacks may register and unregister; one removed before its turn is skipped.
  const auto snapshot = intervals_;
  const int frame = Time::frameCount;
  for (const auto& interval : snapshot) {
    if (!interval->active || interval->armedFrame == frame) continue;
    interval->elapsed += Time::deltaTime;
    // With a 1 s period and 3.4 s elapsed, the callback runs once and 0.4 s is carried over; the
    // two other calls are dropped.
    if (interval->elapsed < interval->seconds) continue;
    // Keep the phase of the schedule but never owe more than one call.
    interval->elapsed =
        interval->seconds > 0 ? std::fmod(interval->elapsed - interval->seconds, interval->seconds) : 0;
    platform::GuardedCall([&] { interval->callback(); });
  }
}

void TimeService::RunLateTicks() {
  // The copied pointers keep a tick alive while it unregisters itself, and a tick added during the
  // pass first runs in the next one.
  const auto snapshot = ticks_;
  for (const auto& tick : snapshot) {
    if (!tick->active) continue;
    platform::GuardedCall([&] { tick->action(); });
  }
}

}  // namespace hollin
