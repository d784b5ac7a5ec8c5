#pragma once
// Closed intervals of UTC date-times, kept sorted by start and never overlapping. Schedules answer
// "how long until it starts / ends" from it; the largest duration means "will not start again" and
// the smallest means "not active now".

#include <vector>

#include "platform/engine/date_time.h"

namespace hollin {

struct TimelineInterval {
  platform::DateTime start;
  platform::DateTime end;

  friend bool operator==(const TimelineInterval& a, const TimelineInterval& b) {
    return a.start == b.start && a.end == b.end;
  }
};

class Timeline {
 public:
  Timeline() = default;

  // Merges the new interval with every interval it touches or overlaps, including those it encloses
  // entirely. Throws std::invalid_argument when start is after end.
  void Add(platform::DateTime start, platform::DateTime end);

  // Start of the interval holding `time` or of the next one, minus `time`; TimeSpan::MaxValue when
  // nothing starts at or after it.
  platform::TimeSpan TimeToStart(const platform::DateTimeOffset& time) const;
  platform::TimeSpan TimeToStart(platform::DateTime utc) const;

  // End of the interval holding `time`, minus `time`; TimeSpan::MinValue when no interval holds it.
  platform::TimeSpan TimeToEnd(const platform::DateTimeOffset& time) const;
  platform::TimeSpan TimeToEnd(platform::DateTime utc) const;

  const std::vector<TimelineInterval>& Intervals() const { return intervals_; }
  bool IsEmpty() const { return intervals_.empty(); }

 private:
  std::vector<TimelineInterval> intervals_;
};

}  // namespace hollin
