#pragma once
// Conditions on the clock. Besides true or false they answer how long until they next hold, how long
// the current active stretch lasts, and their active intervals within a window (UTC). Durations are
// 100-ns ticks; two values are sentinels, compared by equality: NEVER (will not hold again) and
// NOT_ACTIVE (does not hold now). Every schedule matcher either recurs (IRecurringTimeIntervals) or has
// a predefined range (IPredefinedTimeRange).

#include <cstdint>
#include <optional>

#include "frame/time/timeline.h"
#include "platform/engine/date_time.h"

namespace hollin {

inline constexpr platform::TimeSpan NEVER = platform::TimeSpan::MaxValue;
inline constexpr platform::TimeSpan NOT_ACTIVE = platform::TimeSpan::MinValue;

class IScheduleMatcher {
 public:
  virtual ~IScheduleMatcher() = default;
  virtual bool Matches() = 0;
  // Until the condition next holds; while it holds, minus the time since the current stretch began.
  virtual platform::TimeSpan TimeToStart() = 0;
  // While the condition holds, until the current stretch ends; NOT_ACTIVE otherwise.
  virtual platform::TimeSpan TimeToEnd() = 0;
  virtual bool IsRecurring() const = 0;
  // The active stretches that meet the window, as closed UTC intervals.
  virtual const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                         const platform::DateTimeOffset& to) = 0;
};

// The timeline of the last window asked for, kept until another window is asked for or it is reset.
class WindowTimelineCache {
 public:
  template <class Build>
  const Timeline& Get(const platform::DateTimeOffset& from, const platform::DateTimeOffset& to,
                      Build&& build) {
    const int64_t fromTicks = from.UtcDateTime().ticks;
    const int64_t endTicks = to.UtcDateTime().ticks;
    if (timeline_ && from_ == fromTicks && end_ == endTicks) return *timeline_;
    timeline_.emplace();
    from_ = fromTicks;
    end_ = endTicks;
    build(*timeline_);
    return *timeline_;
  }
  void Reset() { timeline_.reset(); }

 private:
  std::optional<Timeline> timeline_;
  int64_t from_ = 0;
  int64_t end_ = 0;
};

class IPredefinedTimeRange {
 public:
  virtual ~IPredefinedTimeRange() = default;
  virtual platform::DateTimeOffset RangesFrom() = 0;
  virtual platform::DateTimeOffset RangesTo() = 0;
};

class IRecurringTimeIntervals {
 public:
  virtual ~IRecurringTimeIntervals() = default;
  virtual platform::TimeSpan RecurrencePeriod() const = 0;
};

class ICycleConfigurableMatcher {
 public:
  virtual ~ICycleConfigurableMatcher() = default;
  virtual void SetCycleDuration(int cycleDurationSeconds) = 0;
};

}  // namespace hollin
