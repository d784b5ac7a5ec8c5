/*
 * Supplies schedule matchers with the current time, clock conversions and clamped date arithmetic,
 * and computes the window their timeline covers. Conversions and window edges go through
 * AddClamped, so extreme offsets or periods stop at the calendar's ends.
 */
#include "conditions/matcher_helpers.h"

#include <algorithm>
#include <limits>
#include <string>

#include "conditions/a_reactive_matcher.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/engine.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

DateTimeOffset MatcherHelpers::Now() {
  // The provider wins over the engine clock; with neither, a default-constructed time is returned.
  if (ITimeProvider* provider = TimeProviderStatic::TryGet()) return provider->GetTime();
  if (platform::Engine* engine = platform::Engine::current()) {
    return DateTimeOffset(
        DateTime::SpecifyKind(engine->clock().UtcNow(), platform::DateTimeKind::Unspecified), TimeSpan::Zero);
  }
  return DateTimeOffset();
}

TimeSpan MatcherHelpers::ClockOffset(bool utc) {
  return utc ? TimeSpan::Zero : Now().offset;
}

DateTime MatcherHelpers::ToClock(const DateTimeOffset& time, TimeSpan offset) {
  // With an offset of +2 hours, 22:00 UTC reads as 00:00 the next day; ClockToUtc negates the
  // offset to get back to 22:00. A value clamped at a calendar end does not survive that round
  // trip.
  return AddClamped(DateTime::SpecifyKind(time.UtcDateTime(), platform::DateTimeKind::Unspecified), offset);
}

DateTime MatcherHelpers::ClockToUtc(DateTime clock, TimeSpan offset) {
  return DateTime::SpecifyKind(AddClamped(clock, TimeSpan::FromTicks(-offset.ticks)),
                               platform::DateTimeKind::Utc);
}

DateTime MatcherHelpers::AddClamped(DateTime a, TimeSpan span) {
  const int64_t room_up = DateTime::MaxValue.ticks - a.ticks;
  const int64_t room_down = DateTime::MinValue.ticks - a.ticks;
  // The span is limited before the addition, so the sum cannot overflow. For a date 5 ticks above
  // the minimum, a span of -8 becomes -5 and the result is the minimum itself.
  const int64_t ticks = std::clamp(span.ticks, room_down, room_up);
  return DateTime(a.ticks + ticks, a.kind);
}

DateTimeOffset MatcherHelpers::AddClamped(const DateTimeOffset& a, TimeSpan span) {
  DateTimeOffset result = a;
  // Only the date-time part moves; the offset is kept.
  result.dateTime = AddClamped(a.dateTime, span);
  return result;
}

TimeSpan MatcherHelpers::Difference(DateTime a, DateTime b) {
  // Date-times lie within 0..MAX_TICKS, so the difference never overflows.
  return TimeSpan::FromTicks(a.ticks - b.ticks);
}

MatcherHelpers::Window MatcherHelpers::RangesWindow(const std::vector<IScheduleMatcher*>& matchers,
                                                    std::vector<const void*>& warned) {
  const DateTimeOffset now = Now();
  // Both edges start at now, so ranges can only widen the window around it. With now on day 10, a
  // range of days 12 to 15 and a 7-day recurrence, the window runs from day 3 to day 22.
  DateTimeOffset from = now;
  DateTimeOffset to = now;
  TimeSpan period = TimeSpan::Zero;
  for (IScheduleMatcher* matcher : matchers) {
    if (matcher->IsRecurring()) {
      if (auto* recurring = dynamic_cast<IRecurringTimeIntervals*>(matcher)) {
        period = std::max(period, recurring->RecurrencePeriod());
        continue;
      }
    } else if (auto* range = dynamic_cast<IPredefinedTimeRange*>(matcher)) {
      from = std::min(from, range->RangesFrom());
      to = std::max(to, range->RangesTo());
      continue;
    }
    // A recurring matcher without a period also ends up here, even if it has a range. Matchers are
    // remembered by address, so the caller must keep the same warned list between calls for the
    // warning to stay single.
    if (std::find(warned.begin(), warned.end(), matcher) == warned.end()) {
      warned.push_back(matcher);
      auto* named = dynamic_cast<IReactiveMatcher*>(matcher);
      Log::Warning("Schedule matcher " + (named ? MatcherTypeName(*named) : std::string("?")) +
                   " has neither a period nor a range; ignored in the window");
    }
  }
  return Window{AddClamped(from, TimeSpan::FromTicks(-period.ticks)), AddClamped(to, period)};
}

}  // namespace hollin
