#pragma once
// Time helpers the schedule matchers share: the current time, the chosen clock (UTC, or the clock time
// in the time provider's current offset), date arithmetic that stops at the ends of the calendar, and
// the window a group's timeline is read over.

#include <memory>
#include <vector>

#include "conditions/schedule_matcher.h"
#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/date_time.h"

namespace hollin {

class MatcherHelpers {
 public:
  // The time provider's time; the engine clock's UTC time while none is set.
  static platform::DateTimeOffset Now();
  // The offset of the chosen clock: zero for UTC, else the time provider's current offset.
  static platform::TimeSpan ClockOffset(bool utc);
  // The clock reading of an instant in the chosen clock, and back to UTC.
  static platform::DateTime ToClock(const platform::DateTimeOffset& time, platform::TimeSpan offset);
  static platform::DateTime ClockToUtc(platform::DateTime clock, platform::TimeSpan offset);
  // a + span, held at the first and last representable date-times.
  static platform::DateTime AddClamped(platform::DateTime a, platform::TimeSpan span);
  static platform::DateTimeOffset AddClamped(const platform::DateTimeOffset& a, platform::TimeSpan span);
  // a - b, held at the duration's limits short of the sentinels.
  static platform::TimeSpan Difference(platform::DateTime a, platform::DateTime b);

  // The window of a set of schedule matchers: from the earliest range start (or now) minus the longest
  // recurrence period, to the latest range end (or now) plus it. A member that neither recurs nor has a
  // range takes no part; it is named once in a warning (warned keeps who was named).
  struct Window {
    platform::DateTimeOffset from;
    platform::DateTimeOffset to;
  };
  static Window RangesWindow(const std::vector<IScheduleMatcher*>& matchers,
                             std::vector<const void*>& warned);
};

}  // namespace hollin
