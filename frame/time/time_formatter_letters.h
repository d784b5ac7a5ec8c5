#pragma once
// The default countdown text: numbers followed by unit letters ("2d 5h"). The localization service
// installs the player's unit words with SetCurrent on every language change.

#include <memory>
#include <string>

#include "frame/time/i_time_formatter.h"

namespace hollin {

class TimeFormatterLetters final : public ITimeFormatter {
 public:
  TimeFormatterLetters() = default;
  TimeFormatterLetters(std::string days, std::string hours, std::string minutes, std::string seconds);

  // "0" for a span of 0 s or less. Otherwise the span is rounded up to whole seconds and the parts
  // days, hours, minutes, seconds are listed while the total reaches their unit, each only when its
  // word is set and (hours to seconds) when zero values are kept or its component is not 0; the first
  // Depth parts are joined by blanks. With a custom decimal format a part shows the total in its unit.
  std::string FormattedString(platform::TimeSpan span, const CountdownLabelConfig& config) const override;

  // The formatter countdowns use when their config names none. Starts with the English letters.
  static std::shared_ptr<const TimeFormatterLetters> Current();
  static void SetCurrent(std::shared_ptr<const TimeFormatterLetters> formatter);

  std::string Days = "d";
  std::string Hours = "h";
  std::string Minutes = "m";
  std::string Seconds = "s";
};

}  // namespace hollin
