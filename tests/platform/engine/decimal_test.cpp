/*
 * Checks Decimal mostly through its printed text, which shows both the value and the number of
 * decimals kept. Parsing, arithmetic and comparison each have a table of cases, and the limits are
 * tried just past their edges. The tables of arithmetic and comparison build their values with D,
 * so they depend on parsing being right.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/decimal.h"

namespace {

using platform::Decimal;

// Throws on text that does not parse, since reading an empty optional would be undefined. Cases
// that expect a refusal call TryParse directly.
Decimal D(const char* text) {
  auto value = Decimal::TryParse(text);
  if (!value) throw std::invalid_argument(text);
  return *value;
}

TEST(DecimalNumbers, ParseKeepsDigitsAsWritten) {
  struct Case {
    const char* text;
    const char* printed;  // nullptr: not a number
  } cases[] = {
      {"4.99", "4.99"},
      {"4.90", "4.90"},
      {" -0.05 ", "-0.05"},
      {"+12", "12"},
      {"1,234.5", "1234.5"},
      {".5", "0.5"},
      {"5.", "5"},
      {"0.000000000000000001", "0.000000000000000001"},
      {"0.0000000000000000005", "0.000000000000000001"},  // rounds into 18 decimals
      {"123456789.1234567891", "123456789.123456789"},    // 18 significant digits
      {"999999999999999999", "999999999999999999"},
      {"1000000000000000000", nullptr},
      {"", nullptr},
      {"-", nullptr},
      {"1e5", nullptr},
      {"1.2.3", nullptr},
      {",5", nullptr},
      {"abc", nullptr},
  };
  for (const auto& c : cases) {
    auto value = Decimal::TryParse(c.text);
    if (c.printed == nullptr) {
      EXPECT_FALSE(value.has_value()) << c.text;
    } else {
      // ASSERT ends the test here, before the empty optional could be read below.
      ASSERT_TRUE(value.has_value()) << c.text;
      EXPECT_EQ(value->ToString(), c.printed) << c.text;
    }
  }
}

TEST(DecimalNumbers, ArithmeticIsExactInBaseTen) {
  // A sum keeps the larger number of decimals, so 1.50 + 1 prints as 2.50. The two-argument
  // constructor takes the digits and the count of decimals: 499 and 2 make 4.99.
  struct Case {
    Decimal got;
    const char* want;
  } cases[] = {
      {D("0.1") + D("0.2"), "0.3"},
      {D("4.99") * 3, "14.97"},
      {3 * D("4.99"), "14.97"},
      {D("10") - D("0.01"), "9.99"},
      {D("1.50") + D("1"), "2.50"},
      {-D("2.5"), "-2.5"},
      {Decimal::FromDouble(1.1), "1.1"},
      {Decimal::FromDouble(0.1 + 0.2), "0.3"},
      {Decimal::FromDouble(-1234.5678), "-1234.5678"},
      {Decimal::FromInt(7), "7"},
      {Decimal(499, 2), "4.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.ToString(), c.want);
  EXPECT_DOUBLE_EQ(D("4.99").ToDouble(), 4.99);
  // Arithmetic may reach 19 digits although parsing stops at 18.
  EXPECT_EQ((D("999999999999999999") + D("1")).ToString(), "1000000000000000000");
  // Nine times the value still fits in a signed 64-bit integer, but one more makes about 9.99e18,
  // above its limit of about 9.22e18.
  EXPECT_THROW(D("999999999999999999") * 9 + D("999999999999999999"), std::overflow_error);
  // With 18 decimals, 10 alone would need 10^19 units. The sum throws and does not round the small
  // part away.
  EXPECT_THROW(D("0.000000000000000001") + D("10"), std::overflow_error);
  EXPECT_THROW(D("999999999999999999") * 10, std::overflow_error);
  EXPECT_THROW(Decimal(1, 19), std::out_of_range);
  EXPECT_THROW(Decimal::FromDouble(1e300), std::overflow_error);
}

TEST(DecimalNumbers, CompareByValue) {
  // The order is the sign of a compared with b. In the rows with 999999999999999999 and
  // 0.000000000000000001 a common scale would need 36 digits, so comparing has to work where
  // adding would overflow.
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"4.90", "4.9", 0},
      {"4.99", "5", -1},
      {"-1", "-0.5", -1},
      {"0", "-0.00", 0},
      {"999999999999999999", "0.000000000000000001", 1},
      {"-999999999999999999", "0.000000000000000001", -1},
      {"0.000000000000000001", "0.000000000000000002", -1},
  };
  for (const auto& c : cases) {
    Decimal a = D(c.a);
    Decimal b = D(c.b);
    EXPECT_EQ(a == b, c.order == 0) << c.a << " vs " << c.b;
    EXPECT_EQ(a < b, c.order < 0) << c.a << " vs " << c.b;
    EXPECT_EQ(b<a, c.order> 0) << c.a << " vs " << c.b;
  }
}

}  // namespace
