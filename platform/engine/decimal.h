#pragma once
// A base-ten number: mantissa × 10^-scale, exact for prices as stores report them ("4.99" stays 4.99).
// The scale is kept as written, so "4.90" prints "4.90" and still equals 4.9. Text and doubles are
// read to at most 18 significant digits; results whose mantissa does not fit 64 bits throw
// std::overflow_error.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Decimal {
 public:
  static constexpr int MAX_SCALE = 18;

  constexpr Decimal() = default;
  // mantissa × 10^-scale; throws std::out_of_range for a scale outside 0..18.
  Decimal(int64_t mantissa, int scale);
  static Decimal FromInt(int64_t value) { return Decimal(value, 0); }
  // The double rounded to 15 significant digits, trailing zeros dropped (1.1 gives 1.1, not
  // 1.100000000000000088...). Throws std::overflow_error for NaN, infinities and values beyond range.
  static Decimal FromDouble(double value);

  // Invariant form: optional white space, sign, digits with optional "," groups, optional "." and
  // decimals. Digits beyond 18 significant ones round half away from zero; an integer part too large
  // gives nullopt.
  static std::optional<Decimal> TryParse(std::string_view text);

  int64_t mantissa() const { return mantissa_; }
  int scale() const { return scale_; }

  // Digits as kept: "4.99", "-0.50", "12".
  std::string ToString() const;
  double ToDouble() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a);
  friend Decimal operator*(const Decimal& a, int64_t factor);
  friend Decimal operator*(int64_t factor, const Decimal& a) { return a * factor; }
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

  // By value: 4.90 == 4.9.
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

 private:
  static int Compare(const Decimal& a, const Decimal& b);

  int64_t mantissa_ = 0;
  int scale_ = 0;
};

}  // namespace platform
