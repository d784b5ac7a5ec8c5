#pragma once
// How a countdown turns its remaining time into text. A countdown config may name its own formatter, else
// TimeFormatterLetters::Current() is used; it is asked only while a second or more is left, after that
// the countdown shows its completed text.

#include <string>

#include "platform/engine/date_time.h"

namespace hollin {

struct CountdownLabelConfig;

// Turns a remaining time into the text a countdown shows.
class ITimeFormatter {
 public:
  virtual ~ITimeFormatter() = default;
  virtual std::string FormattedString(platform::TimeSpan span, const CountdownLabelConfig& config) const = 0;
};

}  // namespace hollin
