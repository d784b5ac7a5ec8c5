#pragma once
// The short duration text outside countdown labels ("1d 5m 3s"), such as the booster durations of item
// descriptions. Units is process-wide and starts with the English letters; whoever knows the player's
// language replaces it, and every later text uses the new words.

#include <string>

#include "frame/time/localized_time_units.h"
#include "platform/engine/date_time.h"

namespace hollin {

class TimespanExtensions {
 public:
  // The process-wide unit words; the localization service installs the player's language here.
  static LocalizedTimeUnits Units;

  // Every whole day, hour, minute and second component above 0, each followed at once by its word,
  // separated by blanks: 1 d 0 h 5 m 3 s gives "1d 5m 3s"; a zero span gives "".
  static std::string ToFormattedShortString(platform::TimeSpan span);
  static std::string ToFormattedShortString(platform::TimeSpan span, const LocalizedTimeUnits& units);
};

}  // namespace hollin
