/*
 * Checks the suffix table for large numbers and the formatter that uses it, from plain values to
 * beyond the last suffix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/utils/math_extra.h"

namespace hollin {
namespace {

TEST(MathExtraSuffixTest, TableHoldsThirtyOneSuffixesInOrder) {
  std::vector<std::string> expected = {"", "k", "M", "B", "T"};
  // Doubled letters "aa" to "tt" add 20 to the first five, and the six below bring it to 31.
  for (char letter = 'a'; letter <= 't'; ++letter) expected.push_back(std::string(2, letter));
  // "ww" comes after "yy" here; a suffix's position sets its power of a thousand, so the order
  // must hold.
  for (const char* last : {"uu", "vv", "xx", "yy", "ww", "zz"}) expected.push_back(last);
  ASSERT_EQ(expected.size(), 31u);
  std::vector<std::string> actual(MathExtra::LARGE_NUMBER_SUFFIXES.begin(),
                                  MathExtra::LARGE_NUMBER_SUFFIXES.end());
  EXPECT_EQ(actual, expected);
}

TEST(MathExtraSuffixTest, EachFactorOfAThousandTakesTheNextSuffix) {
  for (std::size_t step = 0; step < MathExtra::LARGE_NUMBER_SUFFIXES.size(); ++step) {
    double unit = std::pow(1000.0, static_cast<double>(step));
    std::string suffix = MathExtra::LARGE_NUMBER_SUFFIXES[step];
    EXPECT_EQ(MathExtra::FormatLargeNumber(unit), "1" + suffix) << step;
    EXPECT_EQ(MathExtra::FormatLargeNumber(2.5 * unit), "2.5" + suffix) << step;
    EXPECT_EQ(MathExtra::FormatLargeNumber(999 * unit), "999" + suffix) << step;
  }
}

TEST(MathExtraSuffixTest, PrintsWithUpToTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  // 999999 would round to 1000k and so moves up to "1M". 1e93 is a thousand times the last unit,
  // 1e90, and stays at "1000zz". -0.001 rounds to zero and loses its sign.
  const Case cases[] = {
      {0, "0"},          {7, "7"},         {999.994, "999.99"},        {1234, "1.23k"},
      {1500000, "1.5M"}, {999999, "1M"},   {12345678901234, "12.35T"}, {-2500, "-2.5k"},
      {-0.001, "0"},     {1e93, "1000zz"},
  };
  for (const auto& c : cases) EXPECT_EQ(MathExtra::FormatLargeNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace hollin
