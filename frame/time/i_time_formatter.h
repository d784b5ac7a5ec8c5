#pragma once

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
