#pragma once
// Numbers as a string of base-ten digits and the position of the decimal point: the common ground of
// number formatting and of Decimal. Internal to the text and decimal code.

#include <cstdint>
#include <string>

namespace platform::text_detail {

struct Digits {
  bool negative = false;
  std::string digits;  // significant digits without leading zeros; empty for zero
  int point = 0;       // value = 0.<digits> × 10^point

  bool IsZero() const { return digits.empty(); }
  void Normalize();  // drops leading and trailing zeros
  // Keeps the first `count` digits, rounding half away from zero on the digits as they stand.
  void RoundToDigitCount(int count);
  void RoundToDecimals(int decimals) { RoundToDigitCount(point + decimals); }
  // The integer part as digits ("" when zero) and `decimals` digits after the point (no rounding).
  std::string IntegerPart() const;
  std::string FractionPart(int decimals) const;

  static Digits FromMagnitude(uint64_t magnitude, bool negative);
  static Digits FromInt(int64_t value);
  // Every digit of the binary value: 1.005 gives 1.00499999999999989...
  static Digits FromDoubleExact(double value);
  // The fewest digits that read back as the same value.
  static Digits FromDoubleShortest(double value);
  static Digits FromFloatShortest(float value);
};

}  // namespace platform::text_detail
