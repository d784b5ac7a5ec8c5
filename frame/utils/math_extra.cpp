/*
 * Turns doubles into short suffixed texts and into whole numbers that fit an int.
 */
#include "frame/utils/math_extra.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/engine/text/format.h"

namespace hollin {

std::string MathExtra::FormatLargeNumber(double value) {
  constexpr std::size_t LAST = LARGE_NUMBER_SUFFIXES.size() - 1;
  double magnitude = std::abs(value);
  std::size_t step = 0;
  while (magnitude >= 1000 && step < LAST) {
    magnitude /= 1000;
    ++step;
  }
  std::string digits = platform::FormatValue(magnitude, "0.##");
  // Rounding can reach 1000 after the loop has ended: 999999 becomes 999.999, prints as "1000" and
  // moves on to "1M".
  if (digits == "1000" && step < LAST) {
    ++step;
    digits = platform::FormatValue(magnitude / 1000, "0.##");
  }
  // A small negative such as -0.001 prints as "0" and gets no minus sign.
  std::string sign = value < 0 && digits != "0" ? "-" : "";
  return sign + digits + LARGE_NUMBER_SUFFIXES[step];
}

int MathExtra::RoundHalfToEvenInt(double value) {
  // nearbyint keeps the default rounding mode: halves go to the even neighbour.
  const double rounded = std::nearbyint(value);
  // Clamping does not remove NaN, and converting NaN to int is undefined.
  if (std::isnan(rounded)) return 0;
  constexpr double LARGEST = std::numeric_limits<int>::max();
  // The range is symmetric, so -3e9 gives -2147483647.
  return static_cast<int>(std::clamp(rounded, -LARGEST, LARGEST));
}

}  // namespace hollin
