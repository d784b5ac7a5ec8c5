#pragma once
// The re-evaluation of a schedule matcher that flips with the clock (weekdays, date ranges). While
// watching it has exactly one pending wait on the frame clock (game time), for as long as the condition
// keeps its present answer: TimeToEnd while it holds, else TimeToStart. When the wait is due it
// re-evaluates and waits again; NEVER starts no wait. A clock shift (TimeShiftedSignal) cancels the wait
// and re-evaluates at once. A cancelled wait ends silently; any other failure of the wait goes to the
// async library's unobserved-error channel.

#include <memory>

#include "conditions/a_reactive_matcher.h"
#include "conditions/schedule_matcher.h"
#include "platform/async/cancellation.h"

namespace hollin {

struct TimeShiftedSignal;

class ATimedScheduleMatcher : public AReactiveMatcher, public IScheduleMatcher {
 public:
  ATimedScheduleMatcher() = default;
  ATimedScheduleMatcher(const ATimedScheduleMatcher& other) : AReactiveMatcher(other), IScheduleMatcher() {}
  ATimedScheduleMatcher& operator=(const ATimedScheduleMatcher&) { return *this; }
  ~ATimedScheduleMatcher() override;

  // One answer for both contracts.
  bool Matches() override = 0;

  // Whether a wait is pending now.
  bool HasPendingWait() const { return pendingWait_ != nullptr; }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;
  // Drops the matcher's own caches (timelines, parsed dates).
  virtual void ClearCaches() {}

 private:
  void Reevaluate();
  void CancelPendingWait();
  void OnTimeShifted(const TimeShiftedSignal& signal);
  void OnWaitElapsed();

  std::unique_ptr<platform::async::CancellationTokenSource> pendingWait_;
  bool timerRunning_ = false;
};

}  // namespace hollin
