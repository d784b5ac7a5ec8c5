/*
 * Rounds date-times and spans toward zero by subtracting the remainder of their ticks.
 */
#include "frame/time/time_extensions.h"

namespace hollin {

using platform::DateTime;
using platform::TimeSpan;

DateTime TimeExtensions::Truncate(DateTime value, TimeSpan precision) {
  // A zero precision would otherwise divide by zero below.
  if (precision.ticks == 0 || value == DateTime::MinValue || value == DateTime::MaxValue) return value;
  return DateTime{value.ticks - value.ticks % precision.ticks, value.kind};
}

TimeSpan TimeExtensions::Truncate(TimeSpan value, TimeSpan precision) {
  if (precision.ticks == 0 || value == TimeSpan::MinValue || value == TimeSpan::MaxValue) return value;
  // The remainder takes the value's sign: -90 s at one minute gives -60 s.
  return TimeSpan{value.ticks - value.ticks % precision.ticks};
}

}  // namespace hollin
