/*
 * Pins the exact text Format gives for numbers, strings, time spans and dates, and the errors it
 * throws for bad formats. Most tests are tables: the calls run while the table is built, and
 * ExpectRows then compares each result with its expected text. Rows that pass no culture expect
 * the invariant one. Dates come mainly from Sample, a fixed moment whose parts differ enough to
 * expose a swapped field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/culture.h"
#include "platform/engine/date_time.h"
#include "platform/engine/decimal.h"
#include "platform/engine/text/format.h"

namespace {

using platform::Culture;
using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;
using platform::Decimal;
using platform::Format;
using platform::FormatError;
using platform::TimeSpan;

// The formatted text is stored, not the call, so an exception from Format ends the whole test
// instead of failing one row.
struct Row {
  std::string got;
  const char* want;
};

void ExpectRows(const std::initializer_list<Row>& rows) {
  int line = 0;
  for (const Row& row : rows) {
    // All rows share this source line, so the zero-based row number is what tells a reader which
    // one failed: "row 3" is the fourth.
    EXPECT_EQ(row.got, row.want) << "row " << line;
    ++line;
  }
}

// Tuesday 2024-03-05 14:07:09.1234567
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
  // A tick is 100 nanoseconds, so 1,234,567 ticks add 0.1234567 seconds, filling all seven
  // fraction digits.
  return DateTime(2024, 3, 5, 14, 7, 9, kind).AddTicks(1'234'567);
}

TEST(CompositeFormat, ItemsBracesAndAlignment) {
  // Doubled braces print one brace, so "{{{0}}} }}{{" with 1 reads as an open brace, the item, a
  // close brace, a space and two more braces. A positive width pads on the left, a negative one on
  // the right, and a longer text is not cut. The format is applied before the padding: 7 becomes
  // "07" and then "  07".
  ExpectRows({
      {Format("{0}", 42), "42"},
      {Format("{0}{1}", "+", -7), "+-7"},
      {Format("{1}/{0}", 3u, 4LL), "4/3"},
      {Format("{0} {0}", true), "True True"},
      {Format("{0}", false), "False"},
      {Format("{0}{1}", 'x', std::string("yz")), "xyz"},
      {Format("{{{0}}} }}{{", 1), "{1} }{"},
      {Format("[{0,5}|{1,-5}]", "ab", "cd"), "[   ab|cd   ]"},
      {Format("[{0,4:D2}]", 7), "[  07]"},
      {Format("[{0,3}]", "long text"), "[long text]"},
      {Format("{0:D2}", "text ignores formats"), "text ignores formats"},
      {Format("no items"), "no items"},
  });
}

TEST(CompositeFormat, IntegersAndStandardNumberFormats) {
  // D counts digits without the sign, so -5 under D2 is "-05". F and N without a number use two
  // decimals. G3 keeps three significant digits, and 1234.5 needs four before the point, so it
  // switches to an exponent. The smallest int64 is here because its magnitude does not fit in an
  // int64, so negating it first would overflow.
  ExpectRows({
      {Format("{0}{1:D2}", "+", 5), "+05"},
      {Format("{0:D2}", -5), "-05"},
      {Format("{0:D2}", 123), "123"},
      {Format("{0:D}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {Format("{0:F2}", 3), "3.00"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N}", -1234.5), "-1,234.50"},
      {Format("{0:N0}", 1234567.5), "1,234,568"},
      {Format("{0:F}", 1.5f), "1.50"},
      {Format("<mspace={0:F}em>{1}</mspace>", 0.25f, "x"), "<mspace=0.25em>x</mspace>"},
      {Format("{0:F2}$", 4.5), "4.50$"},
      {Format("{0:G3}", 1234.5), "1.23E+03"},
      {Format("{0:G}", 0.1 + 0.2), "0.30000000000000004"},
  });
}

TEST(CompositeFormat, FixedPointRoundsHalfAwayFromZeroOnTheBinaryValue) {
  // Rounding looks at the value actually stored, not at the digits typed in the source. 0.125 is
  // stored exactly, is a true tie and goes up to 0.13, while 1.005 is stored slightly low and goes
  // down. F10 makes the stored value of 0.1f visible as 0.1000000015.
  ExpectRows({
      {Format("{0:F2}", 1.005), "1.00"},  // 1.00499999999999989...
      {Format("{0:F2}", 2.675), "2.67"},  // 2.67499999999999982...
      {Format("{0:F2}", 0.125), "0.13"},  // exactly halfway
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F0}", -2.5), "-3"},
      {Format("{0:F0}", 0.5), "1"},
      {Format("{0:F2}", 9.999), "10.00"},
      {Format("{0:F1}", -0.04), "-0.0"},  // floating-point keeps the sign of a value rounded to zero
      {Format("{0:F3}", 0.1f), "0.100"},
      {Format("{0:F10}", 0.1f), "0.1000000015"},
  });
}

TEST(CompositeFormat, CustomNumberFormats) {
  // A 0 forces a digit and a # shows one only where it matters, so 0.5 under "#.#" is ".5" and
  // 0.04 is empty. Each comma at the end divides by 1000: 1234567890 becomes 1234.56789 and prints
  // "1235". The percent sign multiplies by 100. Sections stand for positive, negative and zero;
  // the negative one adds no minus, and -0.01 takes the zero one because it rounds to zero. Unlike
  // F1 above, a value rounded to zero loses its sign here.
  ExpectRows({
      {Format("{0:0.##}", 1234.5678), "1234.57"},
      {Format("{0:0.##}", 2.0), "2"},
      {Format("{0:0.##}", 0.5), "0.5"},
      {Format("{0:0.##}", 1.005), "1.01"},  // custom formats see 15 significant digits: 1.00500000000000
      {Format("{0:0.##}", -0.001), "0"},
      {Format("{0:0.##}", -1.5), "-1.5"},
      {Format("{0:#.#}", 12.34), "12.3"},
      {Format("{0:#.#}", 0.5), ".5"},
      {Format("{0:#.#}", 0.04), ""},
      {Format("{0:0}", 2.5), "3"},
      {Format("{0:0}", -2.5), "-3"},
      {Format("{0:00}", 7), "07"},
      {Format("{0:00}", 123), "123"},
      {Format("{0:#,0}", 1234567), "1,234,567"},
      {Format("{0:#,0}", 12), "12"},
      {Format("{0:#,0.00}", 1234.5), "1,234.50"},
      {Format("{0:0.00}", 4.5), "4.50"},
      {Format("{0:0,,}", 1234567890), "1235"},
      {Format("{0:0%}", 0.255), "26%"},
      {Format("{0:0.0;(0.0);zero}", -1.25), "(1.3)"},
      {Format("{0:0.0;(0.0);zero}", 0), "zero"},
      {Format("{0:0.0;(0.0);zero}", -0.01), "zero"},
      {Format("{0:'#'0}", 5), "#5"},
      {Format("{0:0.#}", 0.25f), "0.3"},
  });
}

TEST(CompositeFormat, DefaultFloatingTextIsTheShortestThatReadsBack) {
  // Float and double need separate handling: 0.1f widened to double would print as
  // 0.10000000149011612. They also change to exponents at different sizes, as 1e7f and 1e15 show.
  // Negative zero keeps its sign, and infinity ignores the requested decimals.
  ExpectRows({
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.5), "1.5"},
      {Format("{0}", 100.0), "100"},
      {Format("{0}", 123456789012345.0), "123456789012345"},
      {Format("{0}", 1e15), "1E+15"},
      {Format("{0}", 0.0001), "0.0001"},
      {Format("{0}", 1e-5), "1E-05"},
      {Format("{0}", 1e7f), "1E+07"},
      {Format("{0}", -0.0), "-0"},
      {Format("{0}", std::nan("")), "NaN"},
      {Format("{0:F2}", -std::numeric_limits<double>::infinity()), "-Infinity"},
  });
}

TEST(CompositeFormat, Decimals) {
  // A decimal remembers its number of places, so 4.90 keeps the final zero, and Decimal(-5, 2) is
  // -5 divided by 100. Values are exact, so 1.005 is a real tie and rounds up to 1.01.
  ExpectRows({
      {Format("{0}", *Decimal::TryParse("4.99")), "4.99"},
      {Format("{0}", *Decimal::TryParse("4.90")), "4.90"},
      {Format("{0}", Decimal(-5, 2)), "-0.05"},
      {Format("{0:F2}", *Decimal::TryParse("4.5")), "4.50"},
      {Format("{0:0.00}", *Decimal::TryParse("4.995")), "5.00"},
      {Format("{0:0.00}", *Decimal::TryParse("1.005")), "1.01"},
      {Format("{0:N0}", *Decimal::TryParse("-1234.5")), "-1,235"},
  });
}

TEST(CompositeFormat, TimeSpans) {
  // One day, 2 hours, 3 minutes and 4 seconds: every part differs, so mixed-up fields would show.
  TimeSpan span = TimeSpan::FromTicks(TimeSpan::TICKS_PER_DAY + 2 * TimeSpan::TICKS_PER_HOUR +
                                      3 * TimeSpan::TICKS_PER_MINUTE + 4 * TimeSpan::TICKS_PER_SECOND);
  // The letters pick a part of the span, not a total: hours print as 02 here, although the span is
  // over 26 hours long. Separators in custom forms are escaped or quoted, and the backslash is
  // doubled just for the C++ literal. The % makes a single letter a custom form. MinValue checks a
  // negative span whose tick count cannot be negated within 64 bits.
  ExpectRows({
      {Format("{0:dd\\:hh\\:mm}", span), "01:02:03"},
      {Format("{0:hh\\:mm\\:ss}", span), "02:03:04"},
      {Format("{0:hh'h 'mm'm'}", span), "02h 03m"},
      {Format("{0:%d}", span), "1"},
      {Format("{0:c}", span), "1.02:03:04"},
      {Format("{0}", span), "1.02:03:04"},
      {Format("{0:g}", span), "1:2:03:04"},
      {Format("{0:G}", span), "1:02:03:04.0000000"},
      {Format("{0}", TimeSpan::FromMilliseconds(500)), "00:00:00.5000000"},
      {Format("{0:g}", TimeSpan::FromMilliseconds(1500)), "0:00:01.5"},
      {Format("{0:ss\\.fff}", TimeSpan::FromMilliseconds(1500)), "01.500"},
      {Format("{0}", TimeSpan::FromMinutes(-90)), "-01:30:00"},
      {Format("{0:hh\\:mm}", TimeSpan::FromMinutes(-90)), "01:30"},  // custom forms carry no sign
      {Format("{0}", TimeSpan::MinValue), "-10675199.02:48:05.4775808"},
  });
}

TEST(CompositeFormat, DatesInTheInvariantCulture) {
  DateTime t = Sample();
  DateTime midnight = DateTime(2024, 3, 5);
  // A single letter names a standard format, so "%M" is needed to get the bare month number. The f
  // letters cut instead of rounding: six of them print 123456 and drop the 7. The F letters drop
  // trailing zeros and, when nothing is left, the point before them, so midnight ends in
  // "00:00:00". Hour 0 shows as 12 on the twelve-hour clock. The Utc samples are what give "o" its
  // final Z.
  ExpectRows({
      {Format("{0:ddd}", t), "Tue"},
      {Format("{0:dddd}", t), "Tuesday"},
      {Format("{0:G}", t), "03/05/2024 14:07:09"},
      {Format("{0}", t), "03/05/2024 14:07:09"},
      {Format("{0:d}", t), "03/05/2024"},
      {Format("{0:t}", t), "14:07"},
      {Format("{0:T}", t), "14:07:09"},
      {Format("{0:D}", t), "Tuesday, 05 March 2024"},
      {Format("{0:MMM}", t), "Mar"},
      {Format("{0:MMMM}", t), "March"},
      {Format("{0:tt}", t), "PM"},
      {Format("{0:s}", t), "2024-03-05T14:07:09"},
      {Format("{0:yyMMddHHmmssffffff}", t), "240305140709123456"},
      {Format("{0:yyyy-MM-dd h:mm:ss}", t), "2024-03-05 2:07:09"},
      {Format("{0:yyyyMMdd}", t), "20240305"},
      {Format("{0:MM/dd/yyyy HH:mm:ss}", t), "03/05/2024 14:07:09"},
      {Format("{0:h:mm tt}", midnight), "12:00 AM"},
      {Format("{0:HH:mm:ss.FFF}", midnight), "00:00:00"},
      {Format("{0:%M}", t), "3"},
      {Format("{0:'Day' d}", t), "Day 5"},
      {Format("{0:o}", Sample(DateTimeKind::Utc)), "2024-03-05T14:07:09.1234567Z"},
      {Format("{0:u}", Sample(DateTimeKind::Utc)), "2024-03-05 14:07:09Z"},
      {Format("{0:r}", Sample(DateTimeKind::Utc)), "Tue, 05 Mar 2024 14:07:09 GMT"},
  });
}

TEST(CompositeFormat, DatesWithOffsetsAndTheDeviceCulture) {
  // 14:07:09 at two hours ahead is 12:07:09 in UTC.
  DateTimeOffset local(DateTime(2024, 3, 5, 14, 7, 9), TimeSpan::FromHours(2));
  const Culture& us = Culture::EnglishUnitedStates();
  TimeSpan shift = TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5);
  // Of the formats given the offset value itself, "u" converts to UTC and the others print its own
  // clock time. The row ending in "+0000" has that as plain text after the item, so it passes
  // UtcDateTime to make the suffix true. The longest row mixes four arguments and shows the
  // culture reaching the dates while the time span keeps its own layout.
  ExpectRows({
      {Format("{0:zzz}", local), "+02:00"},
      {Format("{0:yyyy-MM-dd HH:mm:ss zz}", local), "2024-03-05 14:07:09 +02"},
      {Format("{0:u}", local), "2024-03-05 12:07:09Z"},
      {Format("{0}", local), "03/05/2024 14:07:09 +02:00"},
      {Format("{0:yyyy-MM-dd h:mm:ss}+0000", local.UtcDateTime()), "2024-03-05 12:07:09+0000"},
      {Format(us, "{0:G}", Sample()), "3/5/2024 2:07:09 PM"},
      {Format(us, "{0:d} {0:t}", Sample()), "3/5/2024 2:07 PM"},
      {Format(us, "{0}{1:dd\\:hh\\:mm} ({2:ddd}, {3:G})", "+", shift, Sample(), Sample()),
       "+03:04:05 (Tue, 3/5/2024 2:07:09 PM)"},
      {Format(us, "{0:N2}", 1234.5), "1,234.50"},
  });
}

TEST(CompositeFormat, MalformedFormatsThrowNamingTheFormat) {
  struct Case {
    const char* format;
  } cases[] = {{"{0"}, {"{0}}"}, {"}"},    {"{1}"},     {"{a}"},
               {"{}"}, {"{-1}"}, {"{0,}"}, {"{0:{x}}"}, {"{0:D2}x{"}};
  for (const auto& c : cases) {
    try {
      Format(c.format, 1);
      // Recorded without leaving the loop, so the remaining formats are still tried.
      ADD_FAILURE() << c.format << " did not throw";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.formatText(), c.format);
      EXPECT_NE(std::string(e.what()).find(c.format), std::string::npos) << e.what();
    }
  }
  // From here the braces are well formed and the specifier is at fault. D takes integers, so 1.5
  // and a Decimal are refused even though the latter holds a whole number. The colon in a time
  // span form must be escaped, hours take at most two letters, and eight f letters ask for more
  // digits than a tick can give. An open quote fails for dates and numbers alike.
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
  EXPECT_THROW(Format("{0:D2}", Decimal::FromInt(1)), FormatError);
  EXPECT_THROW(Format("{0:Q}", 1), FormatError);
  EXPECT_THROW(Format("{0:R}", 1), FormatError);
  EXPECT_THROW(Format("{0:hh:mm}", TimeSpan::FromMinutes(5)), FormatError);
  EXPECT_THROW(Format("{0:hhh}", TimeSpan::FromMinutes(5)), FormatError);
  EXPECT_THROW(Format("{0:x}", TimeSpan::FromMinutes(5)), FormatError);
  EXPECT_THROW(Format("{0:q}", Sample()), FormatError);
  EXPECT_THROW(Format("{0:ffffffff}", Sample()), FormatError);
  EXPECT_THROW(Format("{0:'open}", Sample()), FormatError);
  EXPECT_THROW(Format("{0:0'open}", 1), FormatError);
}

}  // namespace
