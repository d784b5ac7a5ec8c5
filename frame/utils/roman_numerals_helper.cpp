/*
 * Converts greedily, subtracting each table entry as often as it fits before moving to the next
 * smaller one.
 */
#include "frame/utils/roman_numerals_helper.h"

#include <stdexcept>

namespace hollin {
namespace {

struct Numeral {
  int value;
  const char* text;
};

// Must stay in descending order, with 9 ahead of 5, or 9 would become "VIIII". The final 1
// guarantees that the remainder reaches 0.
constexpr Numeral NUMERALS[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                {5, "V"},    {4, "IV"},   {1, "I"}};

}  // namespace

std::string RomanNumeralsHelper::ToRomanNumeral(int number) {
  if (number < 0) throw std::invalid_argument(NEGATIVE_ROMAN_NUMERAL_MESSAGE);
  if (number == 0) return "N";
  std::string text;
  for (const auto& numeral : NUMERALS) {
    // 1994 takes M, CM, XC and IV, leaving 0.
    while (number >= numeral.value) {
      text += numeral.text;
      number -= numeral.value;
    }
  }
  return text;
}

}  // namespace hollin
