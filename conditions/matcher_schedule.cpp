/*
 * Derives a vendor's active state and its cycle's start, end and remaining time from a list of
 * matchers. All of them must match, so the latest start opens the cycle and the earliest end
 * closes it; Extreme finds both. NowPlus turns those durations into UTC date-times at the
 * schedule's precision.
 */
#include "conditions/matcher_schedule.h"

#include <algorithm>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_helpers.h"
#include "conditions/schedule_matcher.h"
#include "frame/time/time_extensions.h"

namespace hollin {

using platform::DateTime;
using platform::TimeSpan;

namespace {

DateTime NowPlus(TimeSpan span) {
  // Now and the span are truncated separately, so both parts of the sum are at timePrecision
  // before they are added.
  const DateTime now = TimeExtensions::Truncate(
      DateTime::SpecifyKind(MatcherHelpers::Now().UtcDateTime(), platform::DateTimeKind::Utc),
      MatcherSchedule::timePrecision);
  return MatcherHelpers::AddClamped(now, TimeExtensions::Truncate(span, MatcherSchedule::timePrecision));
}

}  // namespace

std::string MatcherSchedule::GetTargetGridName() const {
  return addPurchasesToMainGrid ? MAIN_GRID_NAME : targetGridName;
}

bool MatcherSchedule::VendorIsActive() const {
  if (!scheduleMatchers) return true;
  // Null entries do not block activity, and an empty list counts as active, like a missing one.
  return std::all_of(scheduleMatchers->begin(), scheduleMatchers->end(),
                     [](const auto& matcher) { return matcher == nullptr || matcher->Matches(); });
}

// The shortest TimeToEnd (from NEVER) or the longest TimeToStart (from NOT_ACTIVE) of the schedules.
TimeSpan MatcherSchedule::Extreme(bool shortestEnd) const {
  // The starting value is also the answer when no member is a schedule, which is why callers test
  // for the sentinels. Ends in 3 and 5 hours give 3.
  TimeSpan extreme = shortestEnd ? NEVER : NOT_ACTIVE;
  if (!scheduleMatchers) return extreme;
  for (const auto& matcher : *scheduleMatchers) {
    auto* schedule = dynamic_cast<IScheduleMatcher*>(matcher.get());
    // Skips null entries as well, since casting a null pointer gives null.
    if (schedule == nullptr) continue;
    extreme =
        shortestEnd ? std::min(extreme, schedule->TimeToEnd()) : std::max(extreme, schedule->TimeToStart());
  }
  return extreme;
}

TimeSpan MatcherSchedule::GetTimeLeftForCurrentCycle() const {
  // An empty list has no cycle to measure, so it gives zero although VendorIsActive would be true.
  if (!scheduleMatchers || scheduleMatchers->empty() || !VendorIsActive()) return TimeSpan::Zero;
  return TimeExtensions::Truncate(Extreme(true), timePrecision);
}

DateTime MatcherSchedule::GetStartTimeForCurrentCycle(bool shouldLimitToActiveVendors) const {
  if (shouldLimitToActiveVendors && !VendorIsActive()) return DateTime::MinValue;
  const TimeSpan longest = Extreme(false);
  // Sentinels are not real durations, so they must not be added to the current time.
  if (longest == NOT_ACTIVE || longest == NEVER) return DateTime::MinValue;
  return NowPlus(longest);
}

DateTime MatcherSchedule::GetEndTimeForCurrentCycle(bool shouldLimitToActiveVendors) const {
  // An inactive vendor gets MinValue here too, while an active one with no known end gets
  // MaxValue.
  if (shouldLimitToActiveVendors && !VendorIsActive()) return DateTime::MinValue;
  const TimeSpan shortest = Extreme(true);
  if (shortest == NOT_ACTIVE || shortest == NEVER) return DateTime::MaxValue;
  return NowPlus(shortest);
}

void MatcherSchedule::Dispose() {
  if (!scheduleMatchers) return;
  for (const auto& matcher : *scheduleMatchers) {
    // Disposes members derived from AReactiveMatcher; the list itself keeps its entries.
    if (auto* disposable = dynamic_cast<AReactiveMatcher*>(matcher.get())) disposable->Dispose();
  }
}

}  // namespace hollin
