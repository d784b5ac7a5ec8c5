#pragma once
// Truncation of times and spans to a precision (whole minutes, whole days), for comparing or showing them
// at that grain. Plain functions over the platform's DateTime and TimeSpan.

#include "platform/engine/date_time.h"

namespace hollin {

class TimeExtensions {
 public:
  // The value minus its ticks modulo the precision, toward zero. Unchanged for a zero precision and for
  // the smallest and largest values, which stand for "never" and "forever".
  static platform::DateTime Truncate(platform::DateTime value, platform::TimeSpan precision);
  static platform::TimeSpan Truncate(platform::TimeSpan value, platform::TimeSpan precision);
};

}  // namespace hollin
