/*
 * Works out where a moment falls in a fixed cycle and lays the cycles of a time window out as a
 * UTC timeline. The position is the remainder of the chosen clock's Unix seconds; TimeToStart,
 * TimeToEnd and BuildTimeline all start from it. Built timelines are cached, so whatever changes
 * the settings here also resets the cache.
 */
#include "conditions/always_active_matcher.h"

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/time/time_extra.h"

namespace hollin {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Seconds as a duration, held at the longest ones short of the sentinels (a cycle of millions of hours).
TimeSpan SecondsSpan(int64_t seconds) {
  int64_t ticks = 0;
  if (__builtin_mul_overflow(seconds, TimeSpan::TICKS_PER_SECOND, &ticks)) {
    ticks = seconds > 0 ? NEVER.ticks - 1 : NOT_ACTIVE.ticks + 1;
  }
  return TimeSpan::FromTicks(ticks);
}

}  // namespace

int64_t AlwaysActiveMatcher::SecondsSinceCycleStart(const platform::DateTimeOffset& time) const {
  const int64_t cycle = SecondsInCycle();
  // Keeps the remainder below from dividing by zero. With a 24-hour cycle, 90000 Unix seconds give
  // 90000 % 86400 = 3600, one hour into the cycle.
  if (cycle == 0) return 0;
  const int64_t unix =
      isUtc ? TimeExtra::ToUnixTimeSeconds(time) : TimeExtra::LocalClockAsUtcUnixSeconds(time);
  return unix % cycle;
}

TimeSpan AlwaysActiveMatcher::TimeToStart() {
  // Zero or negative for present-day clocks, since the current cycle has already begun: at 01:00
  // UTC in a 24-hour UTC cycle this is -3600 seconds, while TimeToEnd gives 82800.
  return SecondsSpan(-SecondsSinceCycleStart(MatcherHelpers::Now()));
}

TimeSpan AlwaysActiveMatcher::TimeToEnd() {
  return SecondsSpan(SecondsInCycle() - SecondsSinceCycleStart(MatcherHelpers::Now()));
}

TimeSpan AlwaysActiveMatcher::RecurrencePeriod() const {
  return SecondsSpan(SecondsInCycle());
}

const Timeline& AlwaysActiveMatcher::GetUtcTimeline(const platform::DateTimeOffset& from,
                                                    const platform::DateTimeOffset& to) {
  return timelineCache_.Get(from, to, [&](Timeline& timeline) { BuildTimeline(timeline, from, to); });
}

void AlwaysActiveMatcher::BuildTimeline(Timeline& timeline, const platform::DateTimeOffset& from,
                                        const platform::DateTimeOffset& to) {
  // A negative cycle also ends here; the loop below needs a positive length to move forward.
  if (SecondsInCycle() <= 0) {
    if (!warnedZeroCycle_) {
      warnedZeroCycle_ = true;
      Log::Warning("AlwaysActiveMatcher with a cycle of " + std::to_string(cycleDurationInHours) + " hours");
    }
    return;
  }
  const TimeSpan offset = MatcherHelpers::ClockOffset(isUtc);
  const TimeSpan cycle = SecondsSpan(SecondsInCycle());
  const DateTime end = MatcherHelpers::ToClock(to, offset);
  const DateTime windowStart = MatcherHelpers::ToClock(from, offset);
  const int64_t sinceStart = SecondsSinceCycleStart(from);
  // Cycles start on whole seconds of the chosen clock.
  const DateTime wholeSecond{windowStart.ticks - windowStart.ticks % TimeSpan::TICKS_PER_SECOND,
                             windowStart.kind};
  // Both parts are in whole seconds, so the first cycle begins exactly on its boundary, at or
  // before the window: from 01:00:00.5 in a daily cycle, 01:00:00 less 3600 seconds is 00:00:00.
  DateTime start = MatcherHelpers::AddClamped(wholeSecond, SecondsSpan(-sinceStart));
  // A window of centuries over hour-long cycles would take ages: it is cut, and that is said once.
  for (int cycles = 0; start <= end; ++cycles) {
    if (cycles == MAX_TIMELINE_CYCLES) {
      Log::Warning("AlwaysActiveMatcher timeline cut at " + std::to_string(MAX_TIMELINE_CYCLES) + " cycles");
      break;
    }
    // One tick short of the next start, so neighbouring cycles share no tick.
    const DateTime last = MatcherHelpers::AddClamped(start, TimeSpan::FromTicks(cycle.ticks - 1));
    timeline.Add(MatcherHelpers::ClockToUtc(start, offset), MatcherHelpers::ClockToUtc(last, offset));
    const DateTime next = MatcherHelpers::AddClamped(start, cycle);
    // A clamped sum no longer moves forward; without this exit the same start would be added again
    // until the cycle limit.
    if (next <= start) break;  // the end of the calendar
    start = next;
  }
}

void AlwaysActiveMatcher::SetCycleDuration(int cycleDurationSeconds) {
  // Whole hours only: 7200 seconds become 2, 5400 become 1, and anything from 0 to 3599 becomes 0,
  // which leaves the timeline empty.
  cycleDurationInHours = cycleDurationSeconds / 3600;
  timelineCache_.Reset();
}

std::string AlwaysActiveMatcher::Serialize() const {
  return WriteMatcherRecord(*this);
}

void AlwaysActiveMatcher::Deserialize(std::string_view json) {
  if (ReadMatcherRecord(json, *this)) timelineCache_.Reset();
}

std::string AlwaysActiveMatcher::ToString() const {
  return MatcherTypeName(*this) + ": " + std::to_string(cycleDurationInHours) + " hours cycle (" +
         (isUtc ? "UTC" : "Local") + ")";
}

}  // namespace hollin
