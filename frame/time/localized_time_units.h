#pragma once
// The unit words of the short duration text (TimespanExtensions::ToFormattedShortString). A plain value
// holding the English letters by default; whoever knows the player's language fills one in.

#include <string>

namespace hollin {

// The unit words appended to numbers in short durations ("1d 5m 3s").
struct LocalizedTimeUnits {
  std::string Days = "d";
  std::string Hours = "h";
  std::string Minutes = "m";
  std::string Seconds = "s";
};

}  // namespace hollin
