#pragma once
// Weekdays as bit flags, so a schedule can name any set of days in one number.

#include <cstdint>

namespace hollin {

class DateTimeHelper {
 public:
  enum class DayOfWeekFlag : int32_t {
    None = 0,
    Sunday = 1,
    Monday = 2,
    Tuesday = 4,
    Wednesday = 8,
    Thursday = 16,
    Friday = 32,
    Saturday = 64,
  };

  // Weekday number 0 (Sunday) to 6 (Saturday).
  static constexpr DayOfWeekFlag ToFlag(int dayOfWeek) { return static_cast<DayOfWeekFlag>(1 << dayOfWeek); }
};

}  // namespace hollin
