#pragma once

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
