#include "frame/utils/math_extra.h"

#include <cmath>
#include <cstddef>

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
  if (digits == "1000" && step < LAST) {
    ++step;
    digits = platform::FormatValue(magnitude / 1000, "0.##");
  }
  std::string sign = value < 0 && digits != "0" ? "-" : "";
  return sign + digits + LARGE_NUMBER_SUFFIXES[step];
}

}  // namespace hollin
