#pragma once
// Roman numerals for labels that count in them: 0 is "N", thousands repeat "M", and a negative number
// throws std::invalid_argument with NEGATIVE_ROMAN_NUMERAL_MESSAGE.

#include <string>

namespace hollin {

inline constexpr const char* NEGATIVE_ROMAN_NUMERAL_MESSAGE = "Negative numbers are not allowed";

class RomanNumeralsHelper {
 public:
  // Subtractive notation ("IV", "XC"); 0 is "N"; thousands repeat "M". Throws for a negative number.
  static std::string ToRomanNumeral(int number);
};

}  // namespace hollin
