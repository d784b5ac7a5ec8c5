/*
 * Checks how Timeline merges closed intervals, how it measures the distance from a time to an
 * interval's start and end, and how TimelinesSet combines and intersects several timelines. The
 * tables are written in whole seconds relative to BASE: Make turns such pairs into a timeline and
 * Read turns the result back. Sentinel values stand for "no start to come" and "not active".
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/time/timeline.h"
#include "frame/time/timelines_set.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;
using platform::TimeSpan;

// The Utc kind passes on to the times derived from it through At.
const DateTime BASE(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);

DateTime At(int seconds) {
  return BASE + TimeSpan::FromSeconds(seconds);
}
TimeSpan Seconds(int seconds) {
  return TimeSpan::FromSeconds(seconds);
}

using Spans = std::vector<std::pair<int, int>>;

// Adds the spans in the order given and does not sort them, because the tables test how the
// insertion order is handled.
Timeline Make(const Spans& spans) {
  Timeline timeline;
  for (auto [start, end] : spans) timeline.Add(At(start), At(end));
  return timeline;
}

// The casts to int lose nothing as long as the times are whole seconds from BASE, as those built
// with At are.
Spans Read(const Timeline& timeline) {
  Spans spans;
  for (const auto& interval : timeline.Intervals()) {
    spans.emplace_back(static_cast<int>((interval.start - BASE).TotalSeconds()),
                       static_cast<int>((interval.end - BASE).TotalSeconds()));
  }
  return spans;
}

struct AddCase {
  std::string name;
  Spans added;  // in order
  Spans expected;
};

class TimelineAddTable : public ::testing::TestWithParam<AddCase> {};

TEST_P(TimelineAddTable, KeepsDisjointIntervalsSortedByStart) {
  EXPECT_EQ(Read(Make(GetParam().added)), GetParam().expected);
}

// In BridgesARun the span 3 to 22 starts inside 0 to 5, ends inside 20 to 25 and covers 10 to 15,
// so the three and the new one become 0 to 25. Ends belong to the interval, so 0 to 5 and 5 to 8
// share the instant 5 and merge.
INSTANTIATE_TEST_SUITE_P(
    Add, TimelineAddTable,
    ::testing::Values(
        AddCase{"DisjointIsInsertedByStart", {{10, 20}, {0, 5}, {30, 40}}, {{0, 5}, {10, 20}, {30, 40}}},
        AddCase{"StartInsideMerges", {{0, 10}, {5, 15}}, {{0, 15}}},
        AddCase{"EndInsideMerges", {{10, 20}, {5, 12}}, {{5, 20}}},
        AddCase{"BridgesARun", {{0, 5}, {10, 15}, {20, 25}, {3, 22}}, {{0, 25}}},
        AddCase{"ClosedIntervalsThatTouchMerge", {{0, 5}, {5, 8}}, {{0, 8}}},
        // Neither end lies inside an existing interval, yet both are covered.
        AddCase{"SwallowsTheIntervalsItEncloses", {{10, 12}, {14, 16}, {5, 20}}, {{5, 20}}},
        AddCase{"SwallowsOnlyWhatItMeets",
                {{0, 2}, {10, 12}, {14, 16}, {30, 31}, {5, 20}},
                {{0, 2}, {5, 20}, {30, 31}}}),
    [](const auto& info) { return info.param.name; });

TEST(TimelineTest, StartAfterEndThrowsWithBothDates) {
  Timeline timeline;
  // Caught by hand because the message is checked too, which a plain EXPECT_THROW would not do.
  // FAIL is reached only if Add returns normally.
  try {
    timeline.Add(DateTime(2026, 3, 2, 8, 5, 0, DateTimeKind::Utc),
                 DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(
        error.what(),
        "Interval start (03/02/2026 08:05:00) should not be bigger than interval end (03/01/2026 09:00:00).");
  }
  // The refused interval must leave nothing behind in the timeline.
  EXPECT_TRUE(timeline.IsEmpty());
}

// Expected distances for one time. A negative toStart means the interval has already begun;
// TimeSpan::MinValue as toEnd means that no interval holds the time.
struct DistanceCase {
  std::string name;
  int time;
  TimeSpan toStart;
  TimeSpan toEnd;
};

class TimelineDistanceTable : public ::testing::TestWithParam<DistanceCase> {};

// At 15 the interval 10 to 20 holds the time, giving -5 and 5. At 25 no interval does, so toStart
// looks ahead to 30 and gives 5. At 20 the first interval still counts, because its end belongs to
// it: -10 and 0.
TEST_P(TimelineDistanceTable, MeasuresFromTheIntervalHoldingOrFollowingTheTime) {
  const Timeline timeline = Make({{10, 20}, {30, 40}});
  EXPECT_EQ(timeline.TimeToStart(At(GetParam().time)), GetParam().toStart);
  EXPECT_EQ(timeline.TimeToEnd(At(GetParam().time)), GetParam().toEnd);
}

INSTANTIATE_TEST_SUITE_P(Distances, TimelineDistanceTable,
                         ::testing::Values(DistanceCase{"BeforeTheFirst", 5, Seconds(5), TimeSpan::MinValue},
                                           DistanceCase{"AtAStart", 10, Seconds(0), Seconds(10)},
                                           DistanceCase{"Inside", 15, Seconds(-5), Seconds(5)},
                                           DistanceCase{"AtAnEnd", 20, Seconds(-10), Seconds(0)},
                                           DistanceCase{"InAGap", 25, Seconds(5), TimeSpan::MinValue},
                                           DistanceCase{"InsideTheSecond", 35, Seconds(-5), Seconds(5)},
                                           DistanceCase{"AfterTheLast", 45, TimeSpan::MaxValue,
                                                        TimeSpan::MinValue}),
                         [](const auto& info) { return info.param.name; });

// The results match those for a time after the last interval, so callers need no separate check
// for an empty timeline.
TEST(TimelineTest, AnEmptyTimelineNeverStartsAndIsNeverActive) {
  const Timeline timeline;
  EXPECT_EQ(timeline.TimeToStart(At(0)), TimeSpan::MaxValue);
  EXPECT_EQ(timeline.TimeToEnd(At(0)), TimeSpan::MinValue);
}

TEST(TimelineTest, AnEnclosingIntervalAnswersForTheTimesBetweenTheOnesItSwallowed) {
  // 13 lies between the two short intervals but inside 5 to 20, so the distances are 20 - 13 = 7
  // and 5 - 13 = -8. A leftover short interval would give other numbers.
  const Timeline timeline = Make({{10, 12}, {14, 16}, {5, 20}});
  EXPECT_EQ(timeline.TimeToEnd(At(13)), Seconds(7));
  EXPECT_EQ(timeline.TimeToStart(At(13)), Seconds(-8));
}

TEST(TimelineTest, ATimeWithAnOffsetIsReadAsItsInstant) {
  const Timeline timeline = Make({{10, 20}});
  // The reading is two hours ahead of UTC, so it no longer has the Utc kind; the offset beside it
  // leads back to second 15.
  const DateTime clock = DateTime::SpecifyKind(At(15) + TimeSpan::FromHours(2), DateTimeKind::Unspecified);
  const DateTimeOffset inBerlin(clock, TimeSpan::FromHours(2));
  EXPECT_EQ(timeline.TimeToEnd(inBerlin), Seconds(5));
  EXPECT_EQ(timeline.TimeToStart(inBerlin), Seconds(-5));
}

struct SetCase {
  std::string name;
  std::vector<Spans> timelines;
  Spans combined;
  Spans intersection;
};

class TimelinesSetTable : public ::testing::TestWithParam<SetCase> {};

// The combined timeline covers what at least one member covers, the intersection what all of them
// cover.
TEST_P(TimelinesSetTable, CombinesAndIntersects) {
  TimelinesSet set;
  for (const Spans& spans : GetParam().timelines) set.AddTimeline(Make(spans));
  const Timeline combined = set.GetCombinedTimeline(DateTimeKind::Utc);
  const Timeline intersection = set.GetIntersectionTimeline(DateTimeKind::Utc);
  EXPECT_EQ(Read(combined), GetParam().combined);
  EXPECT_EQ(Read(intersection), GetParam().intersection);
  // Read compares positions in seconds and drops the kind, so the kind that was asked for needs a
  // check of its own.
  for (const auto& interval : intersection.Intervals()) EXPECT_EQ(interval.start.kind, DateTimeKind::Utc);
}

// In Overlapping, 5 to 25 meets 0 to 10 in 5 to 10 and 20 to 30 in 20 to 25. Closed ends make two
// timelines that touch at 5 intersect in the zero-length interval 5 to 5. One empty member empties
// the intersection but leaves the combination as it was, and a set without timelines gives two
// empty results.
INSTANTIATE_TEST_SUITE_P(
    Sets, TimelinesSetTable,
    ::testing::Values(SetCase{"Empty", {}, {}, {}},
                      SetCase{
                          "Overlapping", {{{0, 10}, {20, 30}}, {{5, 25}}}, {{0, 30}}, {{5, 10}, {20, 25}}},
                      SetCase{"ThreeTimelines", {{{0, 10}}, {{2, 8}}, {{4, 20}}}, {{0, 20}}, {{4, 8}}},
                      SetCase{"TouchingAtOneInstant", {{{0, 5}}, {{5, 9}}}, {{0, 9}}, {{5, 5}}},
                      SetCase{"OneEmptyTimelineCoversNothing", {{{0, 10}}, {}}, {{0, 10}}, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hollin
