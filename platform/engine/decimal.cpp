/*
 * Implements a decimal as a 64-bit integer mantissa and a count of decimals, so sums and products
 * are exact or throw. Text and doubles are first collected as a digit string, which FromDigits
 * rounds and packs into a mantissa. Addition and comparison bring both sides to the larger scale
 * before working on the mantissas; subtraction is addition of the negated value.
 */
#include "platform/engine/decimal.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/engine/text/digits.h"

namespace platform {

namespace {

using text_detail::Digits;

// Any 18-digit number fits a signed 64-bit integer, whose limit is about 9.22 × 10^18; some
// 19-digit ones do not.
constexpr int MAX_DIGITS = 18;

// Valid for n from 0 to 18. Callers pass differences between two scales, which stay in that range.
int64_t Pow10(int n) {
  int64_t result = 1;
  for (int i = 0; i < n; ++i) result *= 10;
  return result;
}

bool ScaleUp(int64_t mantissa, int by, int64_t* out) {
  return !__builtin_mul_overflow(mantissa, Pow10(by), out);
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Fits the digits into at most 18 of them and 18 decimals, keeping at least `writtenScale` decimals
// where they fit; nullopt when the integer part is too long.
std::optional<Decimal> FromDigits(Digits d, int writtenScale) {
  d.RoundToDecimals(MAX_DIGITS);
  int integerDigits = std::max(0, d.point);
  if (integerDigits > MAX_DIGITS) return std::nullopt;
  // Integer digits take priority. With 3 integer digits and 16 decimals the total is 19, so the
  // value is rounded to 15 decimals.
  if (integerDigits + std::max(0, static_cast<int>(d.digits.size()) - d.point) > MAX_DIGITS) {
    d.RoundToDecimals(MAX_DIGITS - integerDigits);
    // Rounding can carry into a new integer digit: eighteen nines followed by .9 round up to
    // 10^18, which has 19 digits and is refused.
    integerDigits = std::max(0, d.point);
    if (integerDigits > MAX_DIGITS) return std::nullopt;
  }
  int scale = std::max(0, static_cast<int>(d.digits.size()) - d.point);
  // Zeros the text was written with are kept while there is room: "4.90" gets scale 2 and mantissa
  // 490.
  scale = std::min(std::max(scale, writtenScale), MAX_DIGITS - integerDigits);
  std::string all = d.IntegerPart() + d.FractionPart(scale);
  int64_t mantissa = 0;
  for (char c : all) mantissa = mantissa * 10 + (c - '0');
  return Decimal(d.negative ? -mantissa : mantissa, scale);
}

}  // namespace

Decimal::Decimal(int64_t mantissa, int scale) : mantissa_(mantissa), scale_(scale) {
  if (scale < 0 || scale > MAX_SCALE) throw std::out_of_range("decimal scale must be 0..18");
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("decimal from a non-finite double");
  Digits d = Digits::FromDoubleExact(value);
  // A double reliably carries 15 decimal digits; the ones after that mostly show its binary
  // rounding error.
  d.RoundToDigitCount(15);
  auto result = FromDigits(d, 0);
  if (!result) throw std::overflow_error("double too large for a decimal");
  return *result;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  std::string_view s = text.substr(begin, end - begin);
  Digits d;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
  bool anyDigit = false;
  bool afterPoint = false;
  int writtenScale = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      d.digits.push_back(c);
      if (afterPoint) {
        ++writtenScale;
      } else {
        ++d.point;
      }
      anyDigit = true;
    } else if (c == ',' && !afterPoint && anyDigit) {
      // Commas are skipped after the first digit and before the point, without checking group
      // sizes: "1,2,34" reads as 1234.
      continue;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      return std::nullopt;
    }
  }
  // ".5" and "5." are both accepted, but a lone sign, a lone point or blank text is not a number.
  if (!anyDigit) return std::nullopt;
  d.Normalize();
  return FromDigits(d, writtenScale);
}

std::string Decimal::ToString() const {
  // Negating as unsigned also works for INT64_MIN, whose magnitude, 2^63, does not fit a signed
  // integer.
  uint64_t magnitude =
      mantissa_ < 0 ? 0 - static_cast<uint64_t>(mantissa_) : static_cast<uint64_t>(mantissa_);
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  std::string digits(buffer, end);
  // Pads so that at least one digit stands before the point: mantissa 5 with scale 2 becomes "005"
  // and prints "0.05".
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
  std::string result;
  result.reserve(digits.size() + 2);
  if (mantissa_ < 0) result.push_back('-');
  result.append(digits, 0, digits.size() - scale_);
  if (scale_ > 0) {
    result.push_back('.');
    result.append(digits, digits.size() - scale_);
  }
  return result;
}

double Decimal::ToDouble() const {
  // Parsing the text rounds once. Dividing the mantissa by a power of ten could round twice, since
  // mantissas above 2^53 may not be exact as doubles.
  std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  int scale = std::max(a.scale_, b.scale_);
  int64_t x = 0;
  int64_t y = 0;
  int64_t sum = 0;
  // 1.5 + 2.25 becomes 150 + 225 = 375 at scale 2. Scaling alone can overflow: 100 plus a value
  // with 18 decimals throws although both operands are valid.
  if (!ScaleUp(a.mantissa_, scale - a.scale_, &x) || !ScaleUp(b.mantissa_, scale - b.scale_, &y) ||
      __builtin_add_overflow(x, y, &sum)) {
    throw std::overflow_error("decimal sum out of range: " + a.ToString() + " + " + b.ToString());
  }
  return Decimal(sum, scale);
}

Decimal operator-(const Decimal& a) {
  if (a.mantissa_ == INT64_MIN) throw std::overflow_error("decimal negation out of range");
  return Decimal(-a.mantissa_, a.scale_);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return a + (-b);
}

Decimal operator*(const Decimal& a, int64_t factor) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a.mantissa_, factor, &product)) {
    throw std::overflow_error("decimal product out of range: " + a.ToString() + " * " +
                              std::to_string(factor));
  }
  // The factor is a whole number, so the scale stays the same: 4.99 * 3 is 1497 at scale 2, or
  // 14.97.
  return Decimal(product, a.scale_);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  // The side that already has the larger scale is multiplied by 1, so only the other one can
  // overflow. 4.90 against 4.9 compares 490 with 490 and gives 0.
  int scale = std::max(a.scale_, b.scale_);
  int64_t x = 0;
  int64_t y = 0;
  // A mantissa that overflows when scaled is beyond anything the other side can hold.
  if (!ScaleUp(a.mantissa_, scale - a.scale_, &x)) return a.mantissa_ < 0 ? -1 : 1;
  if (!ScaleUp(b.mantissa_, scale - b.scale_, &y)) return b.mantissa_ < 0 ? 1 : -1;
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace platform
