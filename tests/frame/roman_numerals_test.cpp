/*
 * Checks the conversion of integers to Roman numerals, including zero and the exception for
 * negative input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/utils/roman_numerals_helper.h"

namespace hollin {
namespace {

TEST(RomanNumeralsTest, SubtractiveNotationAndZero) {
  struct Case {
    int number;
    const char* text;
  };
  // 1994 splits into 1000 + 900 + 90 + 4, giving M, CM, XC and IV. From 4000 on there is no
  // subtractive form, so M is simply repeated.
  const Case cases[] = {{0, "N"},          {1, "I"},         {4, "IV"},           {9, "IX"},
                        {14, "XIV"},       {40, "XL"},       {90, "XC"},          {400, "CD"},
                        {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}};
  for (const auto& c : cases) EXPECT_EQ(RomanNumeralsHelper::ToRomanNumeral(c.number), c.text);
}

TEST(RomanNumeralsTest, NegativeNumberThrowsTheDesignedText) {
  try {
    RomanNumeralsHelper::ToRomanNumeral(-1);
    FAIL() << "a negative number must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Negative numbers are not allowed");
  }
}

}  // namespace
}  // namespace hollin
