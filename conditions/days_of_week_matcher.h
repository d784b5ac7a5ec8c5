#pragma once
// Holds on the chosen weekdays, in UTC or in the player's local clock. Saved as
// {"daysOfWeekSerialized": flags, "utcTime": bool}; the saved flags are the chosen days themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conditions/a_timed_schedule_matcher.h"
#include "frame/time/date_time_helper.h"
#include "platform/engine/json_record.h"

namespace hollin {

class DaysOfWeekMatcher final : public ATimedScheduleMatcher, public IRecurringTimeIntervals {
 public:
  using DayOfWeekFlag = DateTimeHelper::DayOfWeekFlag;

  DaysOfWeekMatcher() = default;
  DaysOfWeekMatcher(const DaysOfWeekMatcher&) = default;
  ~DaysOfWeekMatcher() override;

  int32_t daysOfWeekSerialized = 0;
  bool utcTime = true;
  PLATFORM_RECORD(DaysOfWeekMatcher, daysOfWeekSerialized, utcTime)

  DayOfWeekFlag DaysOfWeek() const { return static_cast<DayOfWeekFlag>(daysOfWeekSerialized); }
  void SetDaysOfWeek(DayOfWeekFlag days) { daysOfWeekSerialized = static_cast<int32_t>(days); }

  bool Serializable() const override { return true; }
  bool Matches() override;
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override { return true; }
  platform::TimeSpan RecurrencePeriod() const override { return platform::TimeSpan::FromDays(7); }
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;
  std::string ToString() const override;

  // Days from t's date to the first day whose membership differs (forward, 1 to 7), or the offset of the
  // first day of t's run (backward, -6 to 0).
  int ScanDays(platform::DateTime clock, bool forward) const;

 protected:
  void ClearCaches() override { timelineCache_.Reset(); }

 private:
  bool Chosen(int weekday) const { return (daysOfWeekSerialized & (1 << weekday)) != 0; }

  void BuildTimeline(Timeline& timeline, const platform::DateTimeOffset& from,
                     const platform::DateTimeOffset& to) const;

  WindowTimelineCache timelineCache_;
};

}  // namespace hollin
