/*
 * Checks the conversions between clock readings, instants, Unix seconds and text, and the
 * truncation helpers. A DateTimeOffset pairs a clock reading with its distance from UTC, so many
 * cases check the instant and the reading separately. FixedTimeProvider supplies a known offset,
 * which keeps the results independent of the machine's time zone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "frame/time/i_time_provider.h"
#include "frame/time/time_extensions.h"
#include "frame/time/time_extra.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;
using platform::TimeSpan;

// A provider whose clock stands still at a given offset.
class FixedTimeProvider final : public ITimeProvider {
 public:
  explicit FixedTimeProvider(TimeSpan offset) : offset_(offset) {}
  // The reading is moved by the same offset that it carries, so the instant stays midnight UTC on
  // 1 January 2026 whatever offset is chosen.
  DateTimeOffset GetTime() const override { return DateTimeOffset(DateTime(2026, 1, 1) + offset_, offset_); }
  bool IsTimeReliable() const override { return true; }

 private:
  TimeSpan offset_;
};

TEST(TimeExtraTest, ToUnixTimeSecondsCountsTheTicksAsUtcWhateverTheKind) {
  // A default DateTime is the start of year 1, long before 1970, hence the large negative count.
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(DateTime{}), -62135596800);
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 0);
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 1767225600);
  // Same digits as the Utc case above and the same result: the Local kind causes no time zone
  // conversion.
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local)), 1767225600);
  // Half a second before 1970 is rounded down to -1; cutting toward zero would give 0 and merge it
  // with the first second of 1970.
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc) -
                                         TimeSpan::FromMilliseconds(500)),
            -1);
}

TEST(TimeExtraTest, AProviderTimeGivesItsInstantUnlessTheLocalClockIsAskedFor) {
  // 12:00 on the clock of a player at UTC+2 is 10:00 UTC.
  const DateTimeOffset noonInBerlin(DateTime(2026, 1, 1, 12, 0, 0), TimeSpan::FromHours(2));
  // Midnight UTC of that day, as in the test above, plus ten hours.
  const int64_t tenUtc = 1767225600 + 10 * 3600;
  EXPECT_EQ(TimeExtra::ToUnixTimeSeconds(noonInBerlin), tenUtc);
  // Here the reading of 12:00 is itself counted as UTC, so the result is two hours more than the
  // true instant.
  EXPECT_EQ(TimeExtra::LocalClockAsUtcUnixSeconds(noonInBerlin), tenUtc + 2 * 3600);
}

TEST(TimeExtraTest, UnixSecondsBecomeThatInstantAtTheProvidersOffset) {
  const FixedTimeProvider provider(TimeSpan::FromHours(-5));
  const DateTimeOffset value = TimeExtra::UnixTimestampToDateTimeOffset(1767225600, provider);
  EXPECT_EQ(value.offset, TimeSpan::FromHours(-5));
  EXPECT_EQ(value.UtcDateTime(), DateTime(2026, 1, 1));
  // Midnight UTC less five hours is 19:00 on the day before, which also falls in the previous
  // year.
  EXPECT_EQ(value.dateTime, DateTime(2025, 12, 31, 19, 0, 0));
}

struct TextCase {
  std::string text;
  bool isUtc;
  DateTime expectedUtc;
};

class StringTimeTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(StringTimeTable, ReadsTheTextAsUtcOrAsTheProvidersClock) {
  // The offset matters for the instant only when the text is the provider's clock: 13:45:10 at
  // UTC+2 is 11:45:10 UTC, while text marked as UTC keeps its time. The result carries the +2
  // offset either way.
  const FixedTimeProvider provider(TimeSpan::FromHours(2));
  const DateTimeOffset value =
      TimeExtra::StringTimeToDateTimeOffset(GetParam().text, GetParam().isUtc, provider);
  EXPECT_EQ(value.UtcDateTime(), GetParam().expectedUtc);
  EXPECT_EQ(value.offset, TimeSpan::FromHours(2));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StringTimeTable,
    ::testing::Values(TextCase{"2024-03-01 13:45:10", true, DateTime(2024, 3, 1, 13, 45, 10)},
                      TextCase{"2024-03-01 13:45:10", false, DateTime(2024, 3, 1, 11, 45, 10)},
                      TextCase{"03/01/2024 13:45:10", true, DateTime(2024, 3, 1, 13, 45, 10)},
                      TextCase{"2024-03-01T13:45:10", false, DateTime(2024, 3, 1, 11, 45, 10)}));

// Unreadable text raises an exception, so a caller cannot mistake it for a date.
TEST(TimeExtraTest, TextThatIsNotADateThrows) {
  const FixedTimeProvider provider(TimeSpan::Zero);
  EXPECT_THROW(TimeExtra::StringTimeToDateTimeOffset("next tuesday", true, provider), std::invalid_argument);
}

TEST(TimeExtensionsTest, TruncateDropsTheRestTowardZeroAndKeepsTheSentinels) {
  const DateTime value(2026, 1, 1, 12, 34, 56, DateTimeKind::Utc);
  // 12:34:56.789 cut to whole minutes is 12:34:00; the seconds go together with the milliseconds.
  EXPECT_EQ(TimeExtensions::Truncate(value + TimeSpan::FromMilliseconds(789), TimeSpan::FromMinutes(1)),
            DateTime(2026, 1, 1, 12, 34, 0));
  EXPECT_EQ(TimeExtensions::Truncate(value, TimeSpan::FromMinutes(1)).kind, DateTimeKind::Utc);
  // A zero step has no multiples to cut to, so the value comes back unchanged.
  EXPECT_EQ(TimeExtensions::Truncate(value, TimeSpan::Zero), value);
  // MaxValue is not a whole number of days, so plain truncation would change it and a later
  // comparison with the sentinel would fail.
  EXPECT_EQ(TimeExtensions::Truncate(DateTime::MaxValue, TimeSpan::FromDays(1)), DateTime::MaxValue);
  // -90 s loses its remainder of -30 s and becomes -60 s; rounding down would give -120 s. This
  // differs from ToUnixTimeSeconds, which rounds down.
  EXPECT_EQ(TimeExtensions::Truncate(TimeSpan::FromSeconds(-90), TimeSpan::FromMinutes(1)),
            TimeSpan::FromSeconds(-60));
  EXPECT_EQ(TimeExtensions::Truncate(TimeSpan::MaxValue, TimeSpan::FromMinutes(1)), TimeSpan::MaxValue);
  EXPECT_EQ(TimeExtensions::Truncate(TimeSpan::MinValue, TimeSpan::FromMinutes(1)), TimeSpan::MinValue);
}

}  // namespace
}  // namespace hollin
