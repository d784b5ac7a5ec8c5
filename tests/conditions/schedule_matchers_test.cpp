// Weekday, date-range and cycle conditions on the test clock: their times to start and end, their
// timelines, the timed re-evaluation and clock shifts, and groups read as schedules.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conditions/always_active_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/within_date_range_matcher.h"
#include "frame/signals/time_shifted_signal.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/conditions/probe_matcher.h"

namespace hollin::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using Flag = DateTimeHelper::DayOfWeekFlag;

// The flags go straight into the serialized field, so a test can give masks such as 0 (no day) or
// 127 (every day) without naming days.
std::shared_ptr<DaysOfWeekMatcher> Days(int flags, bool utc = true) {
  auto days = std::make_shared<DaysOfWeekMatcher>();
  days->daysOfWeekSerialized = flags;
  days->utcTime = utc;
  return days;
}

// MakeRange takes its dates as text, so a computed date passes through the matcher's own format to
// be readable by it.
std::string Text(DateTime utc) {
  return WithinDateRangeMatcher::FormatDate(utc);
}

// Builds the expected list for a comparison with a timeline. Vectors compare element by element,
// so the intervals must be given in time order.
std::vector<TimelineInterval> Intervals(std::initializer_list<std::pair<DateTime, DateTime>> list) {
  std::vector<TimelineInterval> intervals;
  for (const auto& [start, end] : list) intervals.push_back({start, end});
  return intervals;
}

// The two days are neighbours, so together they form one run from Saturday 00:00 to Monday 00:00
// and not two separate days.
constexpr int SATURDAY_AND_SUNDAY = static_cast<int>(Flag::Saturday) | static_cast<int>(Flag::Sunday);
// The smallest step of a TimeSpan. Tests advance to one tick before a boundary and then by this
// tick, which pins a change to its exact moment.
constexpr TimeSpan TICK = TimeSpan::FromTicks(1);

class ScheduleMatchersTest : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    RegisterProbeMatchers();
    // The hours expected below count from here: 10 hours into the day, 34 into the weekend and 14
    // before Monday 00:00.
    SetNow(Utc(2026, 3, 1, 10));  // a Sunday
  }
  FlipRecorder listener;
};

TEST_F(ScheduleMatchersTest, WeekdaysAnswerFromTheirRunOfChosenDays) {
  auto weekend = Days(SATURDAY_AND_SUNDAY);
  EXPECT_TRUE(weekend->Matches());
  EXPECT_EQ(weekend->TimeToStart(), -Hours(34)) << "the run began on Saturday 00:00";
  EXPECT_EQ(weekend->TimeToEnd(), Hours(14)) << "Monday 00:00";

  // With every day chosen the run has no end, so the answer stops seven days after today's
  // midnight: 168 - 10 = 158 hours. With no day chosen the time to start stops at the same point,
  // and there is no end to give.
  auto everyDay = Days(127);
  EXPECT_EQ(everyDay->TimeToEnd(), Hours(7 * 24 - 10));
  auto noDay = Days(0);
  EXPECT_FALSE(noDay->Matches());
  EXPECT_EQ(noDay->TimeToStart(), Hours(7 * 24 - 10));
  EXPECT_EQ(noDay->TimeToEnd(), NOT_ACTIVE);

  SetNow(Utc(2026, 3, 4, 15));  // a Wednesday
  EXPECT_EQ(Days(static_cast<int>(Flag::Wednesday))->TimeToStart(), -Hours(15));
  // Nine hours are left of Wednesday, then come all of Thursday and Friday: 57 hours until
  // Saturday 00:00.
  EXPECT_EQ(weekend->TimeToStart(), Hours(2 * 24 + 9));
  EXPECT_EQ(weekend->ToString(), "DaysOfWeekMatcher: Sunday, Saturday (UTC)");
}

TEST_F(ScheduleMatchersTest, LocalWeekdaysFollowThePlayersClock) {
  // Sunday 23:00 UTC is Monday 01:00 at +02:00.
  SetNow(Utc(2026, 3, 1, 23), Hours(2));
  EXPECT_TRUE(Days(SATURDAY_AND_SUNDAY, true)->Matches());
  auto local = Days(SATURDAY_AND_SUNDAY, false);
  EXPECT_FALSE(local->Matches());
  // The player's clock reads Monday 01:00, and Saturday 00:00 is five days after Monday 00:00, so
  // 120 - 1 = 119 hours remain. Counted from the UTC clock the weekend would still be running.
  EXPECT_EQ(local->TimeToStart(), Hours(5 * 24 - 1));
  EXPECT_EQ(local->ToString(), "DaysOfWeekMatcher: Sunday, Saturday (Local)");
}

TEST_F(ScheduleMatchersTest, WeekdaysWakeAtMidnightAndAnEmptySetWaitsAgain) {
  auto weekend = Days(SATURDAY_AND_SUNDAY);
  EXPECT_TRUE(weekend->Subscribe(listener.Handler()));
  Advance(Hours(14) - TICK);
  EXPECT_TRUE(listener.flips.empty());
  Advance(TICK);
  EXPECT_EQ(listener.flips, (std::vector<bool>{false}));
  // Monday 00:00 plus five days is Saturday 00:00, so the matcher must have set itself a new wait
  // after the first flip.
  Advance(Hours(5 * 24));
  EXPECT_EQ(listener.flips, (std::vector<bool>{false, true}));

  auto noDay = Days(0);
  FlipRecorder other;
  noDay->Subscribe(other.Handler());
  // Eight days is longer than the seven that an empty set looks ahead, so its wait runs out once,
  // finds nothing changed and is set again. A recorder of its own is used because the weekend
  // matcher still reports to the first one.
  Advance(Hours(8 * 24));
  EXPECT_TRUE(noDay->HasPendingWait());
  EXPECT_TRUE(other.flips.empty());
}

TEST_F(ScheduleMatchersTest, AClockShiftCancelsTheWaitAndReevaluatesAtOnce) {
  SetNow(Utc(2026, 3, 4, 12));  // Wednesday: the weekend is 2 days 12 hours away
  auto weekend = Days(SATURDAY_AND_SUNDAY);
  weekend->Subscribe(listener.Handler());
  // Setting the clock moves the time without running the wait; the signal on the next line is what
  // makes the matcher look again.
  SetNow(Utc(2026, 3, 7, 12));  // shifted to Saturday
  Bus().Fire(TimeShiftedSignal{});
  EXPECT_EQ(listener.flips, (std::vector<bool>{true}));
  // The new wait runs to Monday 00:00; the cancelled one reports nothing.
  Advance(Hours(36) - TICK);
  EXPECT_EQ(listener.flips, (std::vector<bool>{true}));
  Advance(TICK);
  EXPECT_EQ(listener.flips, (std::vector<bool>{true, false}));
  // 36 + 24 hours make 60, the length of the wait set on Wednesday. This step thus covers the
  // moment at which that wait would have run out, and a flip here would show that it had not been
  // cancelled.
  Advance(Hours(24));
  EXPECT_EQ(listener.flips, (std::vector<bool>{true, false}));
  EXPECT_TRUE(weekend->HasPendingWait());
}

TEST_F(ScheduleMatchersTest, DateRangeHoldsToItsLastTickAndThenIsOverForGood) {
  const DateTime to = Utc(2026, 3, 1, 11);
  auto range = MakeRange(Text(Utc(2026, 2, 1)), Text(to));
  EXPECT_TRUE(range->Subscribe(listener.Handler()));
  EXPECT_EQ(range->TimeToEnd(), Hours(1));
  Advance(Hours(1));
  EXPECT_TRUE(range->Matches()) << "the end is included";
  EXPECT_TRUE(listener.flips.empty());
  // At exactly 11:00 the range still holds, and one tick later it does not. From then on the
  // answer can never change, so the state is persistent and the time to start is NEVER.
  Advance(TICK);
  EXPECT_EQ(listener.flips, (std::vector<bool>{false}));
  EXPECT_TRUE(range->IsPersistentState());
  EXPECT_EQ(range->TimeToStart(), NEVER);
  EXPECT_FALSE(range->HasPendingWait()) << "an ended range waits for nothing";
}

TEST_F(ScheduleMatchersTest, DateRangeAheadWakesAtItsStartEvenMonthsAway) {
  auto range = MakeRange("06/01/2026 00:00:00", "07/01/2026 00:00:00");
  EXPECT_EQ(range->TimeToStart(), Utc(2026, 6, 1) - Utc(2026, 3, 1, 10));
  EXPECT_EQ(range->TimeToEnd(), NOT_ACTIVE);
  EXPECT_FALSE(range->Subscribe(listener.Handler()));
  EXPECT_TRUE(range->HasPendingWait());
  // The wait is 92 days less 10 hours, more milliseconds than 32 bits can count. A wait kept in
  // such a count would end months early and show up as a flip before the start.
  Advance(Utc(2026, 6, 1) - Utc(2026, 3, 1, 10) - TICK);
  EXPECT_TRUE(listener.flips.empty());
  Advance(TICK);
  EXPECT_EQ(listener.flips, (std::vector<bool>{true}));
  EXPECT_EQ(range->ToString(), "WithinDateRangeMatcher: 06/01/2026 00:00:00 - 07/01/2026 00:00:00 (UTC)");
}

TEST_F(ScheduleMatchersTest, DateRangeThatIsNoDateNeverHoldsAndIsNamedInTheLog) {
  auto range = MakeRange("13/45/2026 99:00:00", "07/01/2026 00:00:00");
  EXPECT_FALSE(range->Matches());
  EXPECT_EQ(range->TimeToStart(), NEVER);
  EXPECT_EQ(range->TimeToEnd(), NOT_ACTIVE);
  EXPECT_TRUE(range->IsPersistentState());
  EXPECT_TRUE(range->GetUtcTimeline(Now(), Now() + Hours(24)).IsEmpty());
  // Matches, both times, the persistence check and the timeline have all needed the date by now,
  // so a single warning means the failed parse is kept. Since the state is persistent, subscribing
  // sets no wait either.
  EXPECT_EQ(CountWarnings("Date range matcher: cannot read date '13/45/2026 99:00:00'"), 1) << "parsed once";
  EXPECT_FALSE(range->Subscribe(listener.Handler()));
  EXPECT_FALSE(range->HasPendingWait());

  WithinDateRangeMatcher read;
  read.Deserialize(R"({"from": "soon", "to": "later"})");
  EXPECT_EQ(CountWarnings("cannot read date 'soon'"), 1) << "named where the settings were read";
  EXPECT_FALSE(read.Matches());
  EXPECT_EQ(CountWarnings("cannot read date 'soon'"), 2) << "and once more at first use";
  // Reading the settings and first using them each give one warning, and this second use adds
  // none.
  EXPECT_FALSE(read.Matches());
  EXPECT_EQ(CountWarnings("cannot read date 'soon'"), 2);
}

TEST_F(ScheduleMatchersTest, DateRangeTimelineIsCutToEachWindowAndEmptyOutsideIt) {
  auto range = MakeRange("03/02/2026 00:00:00", "03/05/2026 00:00:00");
  const platform::DateTimeOffset start = Now();
  // The window runs from 1 March 10:00 to 3 March 10:00. The range's start lies inside it and is
  // kept, while its end is cut to the window's.
  EXPECT_EQ(range->GetUtcTimeline(start, start + Hours(48)).Intervals(),
            Intervals({{Utc(2026, 3, 2), Utc(2026, 3, 3, 10)}}));
  EXPECT_EQ(range->GetUtcTimeline(start + Hours(48), start + Hours(200)).Intervals(),
            Intervals({{Utc(2026, 3, 3, 10), Utc(2026, 3, 5)}}))
      << "a second window gets its own interval";
  // 200 hours after the start is 9 March 18:00, past the range's end on 5 March.
  EXPECT_TRUE(range->GetUtcTimeline(start + Hours(200), start + Hours(300)).IsEmpty());
  // A range whose end comes before its start gives no interval at all, not a reversed one.
  EXPECT_TRUE(MakeRange("03/05/2026 00:00:00", "03/02/2026 00:00:00")
                  ->GetUtcTimeline(start, start + Hours(300))
                  .IsEmpty());
}

TEST_F(ScheduleMatchersTest, AlwaysActiveCyclesFromMidnightOfItsClock) {
  SetNow(Utc(2026, 3, 1, 6));
  AlwaysActiveMatcher always;
  EXPECT_TRUE(always.Matches());
  EXPECT_TRUE(always.IsPersistentState());
  EXPECT_EQ(always.TimeToStart(), -Hours(6));
  EXPECT_EQ(always.TimeToEnd(), Hours(18));
  // Unlike a date range, the cycles are not cut to the window. It runs from 1 March 06:00 to 3
  // March 06:00, yet the first and last cycles are given whole. Each ends one tick before the next
  // begins, so neighbours do not share a moment.
  EXPECT_EQ(always.GetUtcTimeline(Now(), Now() + Hours(48)).Intervals(),
            Intervals({{Utc(2026, 3, 1), Utc(2026, 3, 2) - TICK},
                       {Utc(2026, 3, 2), Utc(2026, 3, 3) - TICK},
                       {Utc(2026, 3, 3), Utc(2026, 3, 4) - TICK}}));

  // The duration is given in seconds but kept in whole hours: 5400 seconds are 1.5 hours, stored
  // as 1.
  always.SetCycleDuration(5400);
  EXPECT_EQ(always.cycleDurationInHours, 1);
  EXPECT_EQ(always.RecurrencePeriod(), Hours(1));

  // Stepping through a window by a cycle of zero would never reach its end, so the timeline has to
  // be empty. The matcher itself still holds, and the warning comes once although several calls
  // meet the zero.
  always.cycleDurationInHours = 0;
  EXPECT_TRUE(always.Matches());
  EXPECT_EQ(always.TimeToEnd(), TimeSpan::Zero);
  EXPECT_TRUE(always.GetUtcTimeline(Now(), Now() + Hours(48)).IsEmpty()) << "and no hang";
  EXPECT_EQ(CountWarnings("AlwaysActiveMatcher with a cycle of 0 hours"), 1);
}

TEST_F(ScheduleMatchersTest, GroupsReadAsTheUnionOrIntersectionOfTheirMembers) {
  auto range = MakeRange("03/02/2026 12:00:00", "03/10/2026 12:00:00");
  auto weekend = Days(SATURDAY_AND_SUNDAY);
  GroupMatcher all(MatcherEvaluationType::All, {range, weekend});
  GroupMatcher any(MatcherEvaluationType::Any, {range, weekend});
  const platform::DateTimeOffset from(Utc(2026, 3, 1));
  const platform::DateTimeOffset to(Utc(2026, 3, 15));
  // The range covers 2 March 12:00 to 10 March 12:00. Only the weekend of 7 March falls inside it,
  // so that is the intersection. In the union the range swallows that weekend, and the window cuts
  // the weekends at both ends.
  EXPECT_EQ(all.GetUtcTimeline(from, to).Intervals(), Intervals({{Utc(2026, 3, 7), Utc(2026, 3, 9)}}));
  EXPECT_EQ(any.GetUtcTimeline(from, to).Intervals(), Intervals({{Utc(2026, 3, 1), Utc(2026, 3, 2)},
                                                                 {Utc(2026, 3, 2, 12), Utc(2026, 3, 10, 12)},
                                                                 {Utc(2026, 3, 14), Utc(2026, 3, 15)}}));
  EXPECT_TRUE(all.IsRecurring());
  EXPECT_EQ(all.RecurrencePeriod(), Hours(7 * 24));

  // The window: from now (before the range) and to the range's end, widened by the longest period.
  EXPECT_EQ(all.RangesFrom(), platform::DateTimeOffset(Utc(2026, 2, 22, 10)));
  EXPECT_EQ(all.RangesTo(), platform::DateTimeOffset(Utc(2026, 3, 17, 12)));
  EXPECT_EQ(all.TimeToStart(), Utc(2026, 3, 7) - Utc(2026, 3, 1, 10));
  EXPECT_EQ(all.TimeToEnd(), NOT_ACTIVE);
  EXPECT_EQ(any.TimeToStart(), -Hours(34)) << "the window reaches back to Saturday";
  // The weekend ends at Monday 00:00 and the range opens only at 12:00 that day. The gap between
  // them ends the group's current run.
  EXPECT_EQ(any.TimeToEnd(), Hours(14));
}

// A schedule that says neither how often it recurs nor when it runs.
class ShapelessSchedule final : public ProbeMatcher, public IScheduleMatcher {
 public:
  PLATFORM_RECORD(ShapelessSchedule, threshold, label)
  bool Matches() override { return ProbeMatcher::Matches(); }
  TimeSpan TimeToStart() override { return NEVER; }
  TimeSpan TimeToEnd() override { return NOT_ACTIVE; }
  bool IsRecurring() const override { return false; }
  // The result is a reference, so the timeline has to be a member; a local one would be gone when
  // the caller reads it.
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset&, const platform::DateTimeOffset&) override {
    return timeline;
  }
  Timeline timeline;
};

TEST_F(ScheduleMatchersTest, AScheduleMemberWithNeitherPeriodNorRangeIsLeftOutOfTheWindow) {
  GroupMatcher group(MatcherEvaluationType::Any, {std::make_shared<ShapelessSchedule>(),
                                                  MakeRange("03/02/2026 00:00:00", "03/03/2026 00:00:00")});
  // No member has a period, so nothing widens the window and it ends with the range. The window is
  // needed again for the time to start on the next line, still with only one warning in total.
  EXPECT_EQ(group.RangesTo(), platform::DateTimeOffset(Utc(2026, 3, 3)));
  EXPECT_EQ(group.TimeToStart(), Hours(14));
  EXPECT_EQ(CountWarnings("has neither a period nor a range; ignored in the window"), 1)
      << "once per matcher";
}

}  // namespace
}  // namespace hollin::testing
