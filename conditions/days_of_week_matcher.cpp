/*
 * Answers weekday questions by moving the current time onto the chosen clock and testing one bit
 * per day. Start, end and timeline all rest on one scan that finds where a run of equal days
 * begins or ends, and the results are cut at midnight of that clock. Timelines are converted back
 * to UTC and cached until the settings are read anew.
 */
#include "conditions/days_of_week_matcher.h"

#include <algorithm>
#include <cstdlib>

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"

namespace hollin {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// The index is also the bit number that Chosen tests: flags 65 (1 + 64) print as "Sunday,
// Saturday".
constexpr const char* DAY_NAMES[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

int Weekday(DateTime clock) {
  return static_cast<int>(clock.DayOfWeek());
}

}  // namespace

DaysOfWeekMatcher::~DaysOfWeekMatcher() {
  ReleaseWatching();
}

// With Monday to Wednesday chosen (flags 14) and a Tuesday clock, the forward scan stops on
// Thursday and returns 2; the backward scan stops on Sunday at -2 and returns -1, which is Monday.
// If all seven days are alike, the limit of 7 ends the loop, giving 7 or -6.
int DaysOfWeekMatcher::ScanDays(DateTime clock, bool forward) const {
  const int d = Weekday(clock);
  const bool c = Chosen(d);
  const int step = forward ? 1 : -1;
  int k = 0;
  while (true) {
    // In C++ the remainder of a negative number is negative, so 7 is added: from Sunday, k = -1
    // gives -1, then 6, which is Saturday.
    const int w = ((d + k) % 7 + 7) % 7;
    if (Chosen(w) != c || std::abs(k) >= 7) break;
    k += step;
  }
  return forward ? k : k + 1;
}

bool DaysOfWeekMatcher::Matches() {
  const TimeSpan offset = MatcherHelpers::ClockOffset(utcTime);
  return Chosen(Weekday(MatcherHelpers::ToClock(MatcherHelpers::Now(), offset)));
}

TimeSpan DaysOfWeekMatcher::TimeToStart() {
  const DateTime now = MatcherHelpers::ToClock(MatcherHelpers::Now(), MatcherHelpers::ClockOffset(utcTime));
  // Inside a run this looks back to the day the run began, otherwise ahead to the next change of
  // membership.
  const int days = Chosen(Weekday(now)) ? ScanDays(now, false) : ScanDays(now, true);
  return MatcherHelpers::Difference(MatcherHelpers::AddClamped(now.Date(), TimeSpan::FromDays(days)), now);
}

TimeSpan DaysOfWeekMatcher::TimeToEnd() {
  const DateTime now = MatcherHelpers::ToClock(MatcherHelpers::Now(), MatcherHelpers::ClockOffset(utcTime));
  if (!Chosen(Weekday(now))) return NOT_ACTIVE;
  return MatcherHelpers::Difference(
      MatcherHelpers::AddClamped(now.Date(), TimeSpan::FromDays(ScanDays(now, true))), now);
}

const Timeline& DaysOfWeekMatcher::GetUtcTimeline(const platform::DateTimeOffset& from,
                                                  const platform::DateTimeOffset& to) {
  return timelineCache_.Get(from, to, [&](Timeline& timeline) { BuildTimeline(timeline, from, to); });
}

void DaysOfWeekMatcher::BuildTimeline(Timeline& timeline, const platform::DateTimeOffset& from,
                                      const platform::DateTimeOffset& to) const {
  const TimeSpan offset = MatcherHelpers::ClockOffset(utcTime);
  const DateTime end = MatcherHelpers::ToClock(to, offset);
  DateTime cursor = MatcherHelpers::ToClock(from, offset);
  bool chosen = Chosen(Weekday(cursor));
  // The first interval opens at the window's start, even when the run began earlier.
  DateTime open = cursor;
  while (cursor <= end) {
    const DateTime next =
        MatcherHelpers::AddClamped(cursor.Date(), TimeSpan::FromDays(ScanDays(cursor, true)));
    if (chosen) {
      timeline.Add(MatcherHelpers::ClockToUtc(open, offset),
                   MatcherHelpers::ClockToUtc(std::min(next, end), offset));
    }
    if (next <= cursor) break;  // the end of the calendar
    // Every day chosen, or none: the membership at the next step is the same, not flipped.
    chosen = Chosen(Weekday(next));
    if (chosen) open = next;
    cursor = next;
  }
}

std::string DaysOfWeekMatcher::Serialize() const {
  return WriteMatcherRecord(*this);
}

void DaysOfWeekMatcher::Deserialize(std::string_view json) {
  // The cached timeline was built from the old flags and clock, so a successful read must drop it.
  if (ReadMatcherRecord(json, *this)) ClearCaches();
}

std::string DaysOfWeekMatcher::ToString() const {
  std::string days;
  for (int day = 0; day < 7; ++day) {
    if (!Chosen(day)) continue;
    if (!days.empty()) days += ", ";
    days += DAY_NAMES[day];
  }
  return MatcherTypeName(*this) + ": " + days + " (" + (utcTime ? "UTC" : "Local") + ")";
}

}  // namespace hollin
