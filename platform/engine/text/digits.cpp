/*
 * Converts numbers to decimal digits plus a point position, and rounds and splits them for
 * printing. The value is 0.DIGITS times ten to the power of point, so "125" with point 1 is 1.25.
 * The factories end in Normalize, except for an exact zero, so equal magnitudes share one form and
 * zero has no digits.
 */
#include "platform/engine/text/digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace platform::text_detail {

namespace {

// Reads the output of to_chars in scientific form ("d.ddde+XX").
Digits FromScientific(const char* begin, const char* end) {
  Digits d;
  const char* p = begin;
  if (p != end && *p == '-') {
    d.negative = true;
    ++p;
  }
  int digitsBeforePoint = 0;
  bool afterPoint = false;
  for (; p != end && *p != 'e'; ++p) {
    if (*p == '.') {
      afterPoint = true;
      continue;
    }
    d.digits.push_back(*p);
    if (!afterPoint) ++digitsBeforePoint;
  }
  int exponent = 0;
  if (p != end) {
    ++p;  // 'e'
    bool negativeExponent = p != end && *p == '-';
    // from_chars does not accept a leading plus, so the sign is skipped by hand.
    if (p != end && (*p == '+' || *p == '-')) ++p;
    std::from_chars(p, end, exponent);
    if (negativeExponent) exponent = -exponent;
  }
  // "1.25e+02" has one digit before the point and exponent 2, giving "125" with point 3, which is
  // 125.
  d.point = digitsBeforePoint + exponent;
  d.Normalize();
  return d;
}

}  // namespace

void Digits::Normalize() {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.clear();
    point = 0;
    return;
  }
  digits.erase(0, first);
  // Only leading zeros move the point: "00120" with point 3 becomes "12" with point 1, still 1.2.
  point -= static_cast<int>(first);
  digits.erase(digits.find_last_not_of('0') + 1);
}

// Counts significant digits, not decimals, and rounds halves away from zero.
void Digits::RoundToDigitCount(int count) {
  if (count >= static_cast<int>(digits.size())) return;
  if (count < 0) {
    digits.clear();
    point = 0;
    return;
  }
  bool up = digits[count] >= '5';
  digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      // Every kept digit was a nine: "996" with point 3 cut to two digits becomes "100" with point
      // 4, normalised to "1", which is 1000.
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  Normalize();
}

std::string Digits::IntegerPart() const {
  if (point <= 0 || digits.empty()) return {};
  std::string result = digits.substr(0, std::min<std::size_t>(digits.size(), point));
  // Zeros dropped by Normalize come back: "12" with point 4 gives "1200".
  result.append(point - result.size(), '0');
  return result;
}

// Cuts without rounding. "5" with point -1 and three decimals gives "050".
std::string Digits::FractionPart(int decimals) const {
  std::string result;
  result.reserve(decimals > 0 ? decimals : 0);
  for (int i = 0; i < decimals; ++i) {
    int index = point + i;
    result.push_back(index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0');
  }
  return result;
}

Digits Digits::FromMagnitude(uint64_t magnitude, bool negative) {
  Digits d;
  d.negative = negative;
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  d.digits.assign(buffer, result.ptr);
  d.point = static_cast<int>(d.digits.size());
  d.Normalize();
  return d;
}

Digits Digits::FromInt(int64_t value) {
  // Negated as unsigned, since the lowest int64_t has no positive counterpart.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FromMagnitude(magnitude, value < 0);
}

Digits Digits::FromDoubleExact(double value) {
  Digits d;
  d.negative = std::signbit(value);
  // Zero keeps its sign here, so -0.0 stays negative.
  if (value == 0) return d;
  // value = m × 2^(e - 53) with m of 53 bits, so 53 - e decimals hold every digit.
  int e = 0;
  std::frexp(value, &e);
  // Zero for large values, which are whole numbers: 2^60 has e = 61.
  int decimals = std::max(0, 53 - e);
  // 309 integer digits and up to 1075 decimals fit.
  char buffer[1500];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals);
  const char* p = buffer;
  int before = 0;
  bool afterPoint = false;
  for (; p != result.ptr; ++p) {
    if (*p == '.') {
      afterPoint = true;
      continue;
    }
    d.digits.push_back(*p);
    if (!afterPoint) ++before;
  }
  d.point = before;
  d.Normalize();
  return d;
}

Digits Digits::FromDoubleShortest(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return FromScientific(buffer, result.ptr);
}

// Not widened to double first: 0.1f gives the digit "1" here, but as a double it would need many
// more.
Digits Digits::FromFloatShortest(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return FromScientific(buffer, result.ptr);
}

}  // namespace platform::text_detail
