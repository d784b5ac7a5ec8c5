/*
 * Checks which texts parse as numbers, booleans and dates, and to what value. Each table pairs a
 * text with an optional, where an empty one means the text must be refused. Numbers and booleans
 * take no culture, while dates are given one that decides how slashed forms are read. The last
 * test also depends on LocalTimeZone, a setting shared by the whole process, which it sets and
 * puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/culture.h"
#include "platform/engine/date_time.h"
#include "platform/engine/text/parse.h"

namespace {

using platform::Culture;
using platform::DateTime;
using platform::DateTimeKind;
using platform::LocalTimeZone;
using platform::TimeSpan;

TEST(InvariantParse, Integers) {
  struct Case {
    const char* text;
    std::optional<int> want;
  } cases[] = {
      {"42", 42},
      {"  -17 \t", -17},
      {"+8", 8},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", {}},
      {"", {}},
      {"  ", {}},
      {"1.0", {}},
      {"1,000", {}},
      {"12a", {}},
      {"+-1", {}},
      {"- 1", {}},
      {"0x10", {}},
      {"1 2", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::TryParseInt(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(platform::TryParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  // Its magnitude is one more than the largest int64, so reading the digits as a positive int64
  // and negating afterwards would overflow.
  EXPECT_EQ(platform::TryParseInt64(" -9223372036854775808 "), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(platform::TryParseInt64("9223372036854775808"), std::nullopt);
}

TEST(InvariantParse, FloatingPoint) {
  struct Case {
    const char* text;
    // Unlike integers, these accept a comma between digits, and out-of-range values are not
    // refused: 1e400 becomes infinity and 1e-400 becomes 0. A digit may be missing on one side of
    // the point but not on both, and a comma cannot come first.
    std::optional<double> want;
  } cases[] = {
      {"1.5", 1.5},
      {" -0.25 ", -0.25},
      {"+3", 3.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"2.5E-2", 0.025},
      {"1,234.5", 1234.5},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0.0},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"-Infinity", -std::numeric_limits<double>::infinity()},
      {"1,5e", {}},
      {"", {}},
      {".", {}},
      {"1.2.3", {}},
      {"e5", {}},
      {"1e", {}},
      {"0x1p3", {}},
      {"1.5f", {}},
      {",5", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::TryParseDouble(c.text), c.want) << '"' << c.text << '"';
  // NaN is unequal to itself, so it would fail the comparison in the table and needs its own
  // check.
  auto nan = platform::TryParseDouble(" NaN ");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
  EXPECT_EQ(platform::TryParseFloat("0.1"), 0.1f);
  // 1e39 fits in a double but is above the largest float, about 3.4e38.
  EXPECT_EQ(platform::TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(platform::TryParseFloat("abc"), std::nullopt);
}

TEST(InvariantParse, Booleans) {
  struct Case {
    const char* text;
    std::optional<bool> want;
  } cases[] = {{"true", true}, {"TRUE", true}, {" True\n", true}, {"false", false}, {"fAlSe ", false},
               {"1", {}},      {"yes", {}},    {"", {}},          {"true1", {}},    {"t rue", {}}};
  for (const auto& c : cases) EXPECT_EQ(platform::TryParseBool(c.text), c.want) << '"' << c.text << '"';
}

TEST(DateParse, IsoAndCultureShortDates) {
  const Culture& invariant = Culture::Invariant();
  const Culture& us = Culture::EnglishUnitedStates();
  struct Case {
    const char* text;
    const Culture* culture;
    std::optional<DateTime> want;
  } cases[] = {
      {"2024-03-05 14:07:09", &invariant, DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05T14:07:09", &invariant, DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05", &invariant, DateTime(2024, 3, 5)},
      {"2024-03-05T14:07:09Z", &invariant, DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc)},
      {"2024-03-05T14:07:09+02:00", &invariant, DateTime(2024, 3, 5, 12, 7, 9, DateTimeKind::Utc)},
      {"2024-03-05T00:30:00-0130", &invariant, DateTime(2024, 3, 5, 2, 0, 0, DateTimeKind::Utc)},
      {"2024-03-05T14:07:09.5", &invariant, DateTime(2024, 3, 5, 14, 7, 9).AddMilliseconds(500)},
      {"03/05/2024 14:07:09", &invariant, DateTime(2024, 3, 5, 14, 7, 9)},
      {"01/01/1970", &invariant, DateTime(1970, 1, 1)},
      {"3/5/2024 2:07 PM", &us, DateTime(2024, 3, 5, 14, 7, 0)},
      {"3/5/2024 12:15:30 am", &us, DateTime(2024, 3, 5, 0, 15, 30)},
      {"3/5/24", &us, DateTime(2024, 3, 5)},
      {"3/5/99", &us, DateTime(1999, 3, 5)},
      {"2024-02-30", &invariant, std::nullopt},
      {"13/01/2024", &invariant, std::nullopt},
      {"03/05/2024 24:00", &invariant, std::nullopt},
      {"3/5/2024 13:00 PM", &us, std::nullopt},
      {"2024-03-05 14:07 junk", &invariant, std::nullopt},
      {"60*60*24", &invariant, std::nullopt},
      {"", &invariant, std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = platform::TryParseDateTime(c.text, *c.culture);
    EXPECT_EQ(got.has_value(), c.want.has_value()) << c.text;
    // Dereferencing needs both sides to hold a value; a mismatch was already reported by the check
    // above.
    if (got && c.want) {
      EXPECT_EQ(got->ticks, c.want->ticks) << c.text;
      // Compared separately, so a wrong kind is reported even when the ticks agree.
      EXPECT_EQ(got->kind, c.want->kind) << c.text;
    }
  }
}

TEST(DateParse, OffsetlessTextTakesTheLocalZone) {
  // A fixed offset keeps the result independent of the machine's own time zone.
  LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(-5));
  auto local = platform::TryParseDateTimeOffset("01/01/1970");
  auto explicitOffset = platform::TryParseDateTimeOffset("1970-01-01T00:00:00+01:00");
  // Must come before the ASSERT: a failing ASSERT returns at once and would leave later tests
  // running five hours behind UTC.
  LocalTimeZone::Reset();
  ASSERT_TRUE(local && explicitOffset);
  EXPECT_EQ(local->offset, TimeSpan::FromHours(-5));
  // Midnight at five hours behind UTC is 05:00 UTC, 18,000 seconds after the epoch; midnight at
  // one hour ahead falls 3,600 seconds before it.
  EXPECT_EQ(local->ToUnixTimeSeconds(), 5 * 3600);
  EXPECT_EQ(explicitOffset->ToUnixTimeSeconds(), -3600);
  // In UTC this would be 23:00 on the day before year 1 begins, which is earlier than a date can
  // hold.
  EXPECT_EQ(platform::TryParseDateTimeOffset("0001-01-01T00:00:00+01:00"), std::nullopt);
}

}  // namespace
