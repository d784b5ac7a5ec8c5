/*
 * Keeps closed intervals sorted and disjoint, and measures the time from a moment to their edges.
 * Add upholds both properties by putting one merged interval in place of all that the new one
 * meets. The queries rely on them to stop at the first interval that decides the answer.
 */
#include "frame/time/timeline.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/text/format.h"

namespace hollin {

namespace {
constexpr const char* INTERVAL_ORDER_ERROR =
    "Interval start ({0}) should not be bigger than interval end ({1}).";
}

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

void Timeline::Add(DateTime start, DateTime end) {
  if (start > end) throw std::invalid_argument(platform::Format(INTERVAL_ORDER_ERROR, start, end));

  // Every interval the new one meets goes into it, not only those holding one of its ends: an
  // interval that encloses others must swallow them, or the list overlaps.
  auto first = std::find_if(intervals_.begin(), intervals_.end(),
                            [&](const TimelineInterval& interval) { return interval.end >= start; });
  // With [1,3], [5,7], [10,12] and a new [3,6], the loop takes in the first two and the list
  // becomes [1,7], [10,12].
  auto last = first;
  while (last != intervals_.end() && last->start <= end) {
    start = std::min(start, last->start);
    end = std::max(end, last->end);
    ++last;
  }
  // When nothing was met the erased range is empty, and first is already the sorted place for the
  // new interval.
  first = intervals_.erase(first, last);
  intervals_.insert(first, TimelineInterval{start, end});
}

TimeSpan Timeline::TimeToStart(const DateTimeOffset& time) const {
  return TimeToStart(time.UtcDateTime());
}

TimeSpan Timeline::TimeToStart(DateTime utc) const {
  for (const TimelineInterval& interval : intervals_) {
    // Zero or negative inside an interval: at 15 in [10,20] the result is -5.
    if (interval.end >= utc) return interval.start - utc;
  }
  return TimeSpan::MaxValue;
}

TimeSpan Timeline::TimeToEnd(const DateTimeOffset& time) const {
  return TimeToEnd(time.UtcDateTime());
}

TimeSpan Timeline::TimeToEnd(DateTime utc) const {
  for (const TimelineInterval& interval : intervals_) {
    // Later intervals start later still, so none of them can hold utc.
    if (interval.start > utc) break;
    if (interval.end >= utc) return interval.end - utc;
  }
  return TimeSpan::MinValue;
}

}  // namespace hollin
