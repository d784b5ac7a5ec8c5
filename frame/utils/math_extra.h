#pragma once
// Short texts for large numbers: a suffix per factor of 1000 ("1.23k", "1.5M", ... "zz"), two decimals at
// most, a minus sign for negative values; invariant, so the same text on every device. Also the rounding
// of designer amounts to whole numbers.

#include <array>
#include <string>

namespace hollin {

class MathExtra {
 public:
  // One suffix per factor of 1000.
  static constexpr std::array<const char*, 31> LARGE_NUMBER_SUFFIXES = {
      "",   "k",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
      "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "xx", "yy", "ww", "zz"};

  // The number divided by 1000 per suffix step while it is at least 1000, printed with "0.##" (invariant)
  // and the step's suffix: 1234 -> "1.23k", 1500000 -> "1.5M". A value that rounds up to 1000 moves to
  // the next suffix (999999 -> "1M"); past the last suffix the number just grows.
  static std::string FormatLargeNumber(double value);

  // Halves to the even neighbour, held inside int so that an absurd amount cannot overflow; NaN gives 0.
  static int RoundHalfToEvenInt(double value);
};

}  // namespace hollin
