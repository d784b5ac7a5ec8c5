/*
 * Checks dates, durations and times with an offset, all counted in ticks, against values worked
 * out by hand. DateTime equality goes by the clock value and ignores the kind, which is why the
 * kind is checked on its own where it matters. The local zone is shared state: tests that replace
 * it use the LocalZoneReset fixture, which puts it back afterwards. Results outside the supported
 * range must throw, not wrap around.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/date_time.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;
using platform::DayOfWeek;
using platform::LocalTimeZone;
using platform::TimeSpan;

// Resetting in TearDown also covers a test that ends early, so a zone set by one test cannot reach
// the next.
class LocalZoneReset : public ::testing::Test {
 protected:
  void TearDown() override { LocalTimeZone::Reset(); }
};

// The first row is the epoch, and a second has 10,000,000 ticks. Before the epoch the count rounds
// down, not towards zero: one tick earlier is already -1, and 10,000,001 ticks earlier, or
// -1.0000001 seconds, is -2.
TEST(UnixSeconds, CountedFromTicksFlooringBeforeTheEpoch) {
  struct Case {
    int64_t ticks;
    int64_t seconds;
  } cases[] = {
      {621'355'968'000'000'000, 0},
      {621'355'968'000'000'000 + 9'999'999, 0},
      {621'355'968'000'000'000 + 10'000'000, 1},
      {621'355'968'000'000'000 - 1, -1},
      {621'355'968'000'000'000 - 5'000'000, -1},
      {621'355'968'000'000'000 - 10'000'000, -1},
      {621'355'968'000'000'000 - 10'000'001, -2},
      {0, -62'135'596'800},
      {DateTime(2026, 1, 1).ticks, 1'767'225'600},
      {DateTime::MAX_TICKS, 253'402'300'799},
  };
  for (const auto& c : cases) {
    // The kind must not shift the result: even a local time is counted from its ticks as they
    // stand, without going through the zone.
    for (auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
      EXPECT_EQ(DateTime(c.ticks, kind).ToUnixTimeSeconds(), c.seconds) << c.ticks;
    }
    // Only whole seconds can come back exactly; the row with 9,999,999 extra ticks loses them on
    // the way.
    if (c.ticks % TimeSpan::TICKS_PER_SECOND == 0) {
      EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(c.seconds).UtcDateTime().ticks, c.ticks);
    }
  }
  // Each value is one second past an end of the range in the table, -62,135,596,800 to
  // 253,402,300,799.
  EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
  EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
}

TEST(Calendar, ComponentsOfDates) {
  // The rows sit around leap days: 5 March 2024 is day 31 + 29 + 5 = 65, while 1 March 1900 is day
  // 31 + 28 + 1 = 60, as 1900 was not a leap year.
  struct Case {
    int year, month, day;
    DayOfWeek weekday;
    int dayOfYear;
  } cases[] = {
      {1, 1, 1, DayOfWeek::Monday, 1},         {1970, 1, 1, DayOfWeek::Thursday, 1},
      {2000, 2, 29, DayOfWeek::Tuesday, 60},   {2024, 3, 5, DayOfWeek::Tuesday, 65},
      {2024, 12, 31, DayOfWeek::Tuesday, 366}, {2023, 12, 31, DayOfWeek::Sunday, 365},
      {1900, 3, 1, DayOfWeek::Thursday, 60},   {9999, 12, 31, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    // A time just before midnight must leave the date parts alone, and Date() has to drop it.
    DateTime t(c.year, c.month, c.day, 23, 59, 58);
    EXPECT_EQ(t.year(), c.year);
    EXPECT_EQ(t.month(), c.month);
    EXPECT_EQ(t.day(), c.day);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 59);
    EXPECT_EQ(t.second(), 58);
    EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
  }
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  // Parts out of range throw; they do not roll over into the next month, year or day.
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(Calendar, ArithmeticAndRange) {
  DateTime t(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  // The day is cut to the length of the target month: 31 January plus one month is 29 February in
  // 2024, plus 13 months 28 February in 2025.
  EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(t.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
  EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(t.AddYears(1).kind, DateTimeKind::Utc);
  EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
  EXPECT_EQ(t.AddSeconds(-36000), DateTime(2024, 1, 31));
  EXPECT_EQ((t + TimeSpan::FromHours(14)) - t, TimeSpan::FromHours(14));
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue - TimeSpan::FromTicks(1), std::out_of_range);
  // The largest span is longer than the whole range of dates, so the sum must be refused even from
  // the earliest one.
  EXPECT_THROW(DateTime::MinValue + TimeSpan::MaxValue, std::out_of_range);
}

TEST(Durations, ComponentsTotalsAndLimits) {
  // The span is -(1 day, 12 hours, 250 ms). Each part that is not zero carries the minus sign, so
  // the parts add up to the whole: -1 day and -12 hours make the -36 hours in the total.
  TimeSpan span = TimeSpan::FromDays(-1.5) - TimeSpan::FromMilliseconds(250);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -12);
  EXPECT_EQ(span.Minutes(), 0);
  EXPECT_EQ(span.Milliseconds(), -250);
  EXPECT_DOUBLE_EQ(span.TotalHours(), -36.0 - 0.25 / 3600);
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).ticks, 12'345'678);  // whole ticks kept, the rest cut
  EXPECT_EQ(TimeSpan::FromMinutes(2).TotalSeconds(), 120);
  EXPECT_EQ(span.Duration(), -span);
  EXPECT_LT(TimeSpan::MinValue, TimeSpan::Zero);
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan::FromTicks(1), std::overflow_error);
  // The lowest 64-bit value has no positive counterpart, so negating it must throw.
  EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
}

TEST_F(LocalZoneReset, LocalAndUniversalTimeGoThroughTheZone) {
  // A fixed offset makes the results independent of the machine's zone. Here 22:00 UTC becomes
  // 01:00 on the next day.
  LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(3));
  DateTime utc(2024, 3, 5, 22, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, DateTime(2024, 3, 6, 1, 0, 0));
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(DateTime(2024, 3, 6, 1, 0, 0).ToUniversalTime(), utc);  // unspecified counts as local
  EXPECT_EQ(DateTime(2024, 3, 5, 22, 0, 0).ToLocalTime(), local);   // ... and as UTC going the other way
  EXPECT_EQ(utc.ToUniversalTime().ticks, utc.ticks);

  // A zone whose offset changes: summer time from 2024-03-31 01:00 UTC.
  DateTime change(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc);
  // The change is captured by value because the provider stays installed until TearDown, when the
  // test's locals are gone.
  LocalTimeZone::SetOffsetProvider(
      [change](DateTime at) { return at < change ? TimeSpan::FromHours(1) : TimeSpan::FromHours(2); });
  // Half an hour before the change the offset is one hour, 00:30 to 01:30; half an hour after it
  // is two, 01:30 to 03:30. Local times from 02:00 up to 03:00 are skipped.
  EXPECT_EQ(DateTime(2024, 3, 31, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 3, 31, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 3, 31, 3, 30, 0));
  EXPECT_EQ(DateTime(2024, 3, 31, 4, 0, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2024, 3, 31, 2, 0, 0));
}

TEST_F(LocalZoneReset, OffsetsCompareInstants) {
  LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(-4));
  // Three clock readings of one instant: 10:00 at +1, 09:00 UTC and 05:00 at -4. The last two give
  // no offset, so it follows from the kind: zero for UTC, the zone's for local.
  DateTimeOffset plusOne(DateTime(2024, 3, 5, 10, 0, 0), TimeSpan::FromHours(1));
  DateTimeOffset utc(DateTime(2024, 3, 5, 9, 0, 0, DateTimeKind::Utc));
  DateTimeOffset local(DateTime(2024, 3, 5, 5, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(plusOne, utc);
  EXPECT_EQ(plusOne, local);
  EXPECT_EQ(local.offset, TimeSpan::FromHours(-4));
  EXPECT_EQ(plusOne.UtcDateTime(), DateTime(2024, 3, 5, 9, 0, 0));
  EXPECT_EQ(plusOne.UtcDateTime().kind, DateTimeKind::Utc);
  EXPECT_EQ(plusOne.LocalDateTime(), DateTime(2024, 3, 5, 5, 0, 0));
  EXPECT_EQ(plusOne.ToOffset(TimeSpan::FromHours(9)).dateTime, DateTime(2024, 3, 5, 18, 0, 0));
  EXPECT_EQ(plusOne.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
  EXPECT_EQ((plusOne + TimeSpan::FromMinutes(1)) - utc, TimeSpan::FromMinutes(1));
  EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1'500).ToUnixTimeMilliseconds(), 1'500);
  // An offset is refused if it is too large, if it is not in whole minutes or, in the last case,
  // if it contradicts a date marked as UTC.
  EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan::FromHours(15)), std::out_of_range);
  EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan::FromSeconds(30)), std::out_of_range);
  EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(1)),
               std::out_of_range);
}

}  // namespace
