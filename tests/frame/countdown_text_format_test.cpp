/*
 * Pins down how time spans turn into short texts, both with the configurable letters formatter and
 * with the plain short-string helper. A table of cases feeds one parameterized test for the
 * formatter, while the helper has its own tests for passed and process-wide units.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/time/countdown_label_config.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"

namespace hollin {
namespace {

using platform::TimeSpan;

// The parts are simply added up, so a negative part works: Span(0, 0, 0, -5) is minus five
// seconds.
TimeSpan Span(int days, int hours, int minutes, double seconds) {
  return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
         TimeSpan::FromSeconds(seconds);
}

// name becomes part of the test's name, so it has to be unique and free of spaces. daysWord comes
// last with a default so that only the row that needs it sets it.
struct FormatCase {
  std::string name;
  TimeSpan span;
  int depth;
  bool removeZeroValues;
  std::string customFormat;
  std::string expected;
  std::string daysWord = "d";
};

class FormattedStringTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormattedStringTable, ListsTheLargestUnits) {
  const FormatCase& c = GetParam();
  const TimeFormatterLetters letters(c.daysWord, "h", "m", "s");
  CountdownLabelConfig config;
  config.Depth = c.depth;
  config.RemoveZeroValues = c.removeZeroValues;
  config.CustomDecimalFormatting = c.customFormat;
  EXPECT_EQ(letters.FormattedString(c.span, config), c.expected);
}

// Rounding up comes before the split: 59.1 s becomes 60 s, hence "1m 0s". A skipped unit uses up
// no depth: with zeros removed, 1 d 0 h 5 min at depth 2 reaches the minutes, and with no word for
// days, depth 1 reaches the hours. Those stay the component 2, not a total of 26. A custom format
// does show totals, so 90 s reads as "1.5m 90s".
INSTANTIATE_TEST_SUITE_P(
    Formats, FormattedStringTable,
    ::testing::Values(FormatCase{"ZeroIsZero", TimeSpan::Zero, 2, false, "", "0"},
                      FormatCase{"NegativeIsZero", Span(0, 0, 0, -5), 2, false, "", "0"},
                      FormatCase{"RoundsUpToWholeSeconds", Span(0, 0, 0, 0.2), 2, false, "", "1s"},
                      FormatCase{"RoundingUpCanReachTheNextUnit", Span(0, 0, 0, 59.1), 2, false, "", "1m 0s"},
                      FormatCase{"DepthCutsTheSmallUnits", Span(1, 2, 3, 4), 2, false, "", "1d 2h"},
                      FormatCase{"FullDepth", Span(1, 2, 3, 4), 4, false, "", "1d 2h 3m 4s"},
                      FormatCase{"ZeroComponentsStayByDefault", Span(1, 0, 5, 0), 2, false, "", "1d 0h"},
                      FormatCase{"RemoveZeroValuesSkipsThem", Span(1, 0, 5, 0), 2, true, "", "1d 5m"},
                      FormatCase{"CustomFormatShowsTotals", Span(0, 1, 30, 0), 1, true, "#.#", "1.5h"},
                      FormatCase{"CustomFormatInEveryUnit", Span(0, 0, 1, 30), 2, false, "#.#", "1.5m 90s"},
                      FormatCase{"AUnitWithoutAWordIsLeftOut", Span(1, 2, 0, 0), 1, false, "", "2h", ""},
                      FormatCase{"DepthZeroShowsNothing", Span(0, 0, 0, 5), 0, false, "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(TimespanShortStringTest, WritesTheNonZeroComponentsWithTheirUnits) {
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(Span(1, 0, 5, 3)), "1d 5m 3s");
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(Span(0, 2, 0, 0)), "2h");
  // Nothing is left once zero parts are dropped, whereas FormattedString gives "0" for the same
  // span.
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(TimeSpan::Zero), "");
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(Span(0, 0, 1, 1),
                                                       LocalizedTimeUnits{"T", "Std", "Min", "Sek"}),
            "1Min 1Sek");
}

TEST(TimespanShortStringTest, UsesTheProcessWideUnitsTheLocalizationInstalls) {
  // Units is shared by the whole process, so the old value is kept and put back; EXPECT_EQ does
  // not leave the test early, so a mismatch still reaches the restore.
  const LocalizedTimeUnits before = TimespanExtensions::Units;
  TimespanExtensions::Units = LocalizedTimeUnits{"T", "Std", "Min", "Sek"};
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(Span(2, 3, 0, 0)), "2T 3Std");
  TimespanExtensions::Units = before;
}

}  // namespace
}  // namespace hollin
