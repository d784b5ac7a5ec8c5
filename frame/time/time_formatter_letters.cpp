/*
 * Builds countdown text from numbers and unit words, and holds the shared formatter for countdowns
 * that name none. FormattedString rounds the span up, collects parts from days down to seconds and
 * joins as many as the config's Depth allows.
 */
#include "frame/time/time_formatter_letters.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/time/countdown_label_config.h"
#include "platform/engine/text/format.h"

namespace hollin {

using platform::TimeSpan;

namespace {

// Created on first use, so it does not depend on the initialization order of other statics. The
// reference lets SetCurrent replace the pointer in place.
std::shared_ptr<const TimeFormatterLetters>& CurrentSlot() {
  static std::shared_ptr<const TimeFormatterLetters> current = std::make_shared<const TimeFormatterLetters>();
  return current;
}

}  // namespace

TimeFormatterLetters::TimeFormatterLetters(std::string days, std::string hours, std::string minutes,
                                           std::string seconds)
    : Days(std::move(days)),
      Hours(std::move(hours)),
      Minutes(std::move(minutes)),
      Seconds(std::move(seconds)) {}

std::string TimeFormatterLetters::FormattedString(TimeSpan span, const CountdownLabelConfig& config) const {
  if (span.ticks <= 0) return "0";
  // Rounds up: 59.2 s becomes 60 s and reads "1m 0s" by default, while exactly 59 s stays 59.
  const int64_t wholeSeconds = (span.ticks - 1) / TimeSpan::TICKS_PER_SECOND + 1;
  const TimeSpan total{wholeSeconds * TimeSpan::TICKS_PER_SECOND};

  std::vector<std::string> parts;
  auto add = [&](int component, double totalInUnit, const std::string& word) {
    if (config.CustomDecimalFormatting.empty()) {
      parts.push_back(std::to_string(component) + word);
    } else {
      // For 90 minutes the hours part gets 1.5 here and the minutes part 90, where the components
      // would be 1 and 30.
      parts.push_back(platform::FormatValue(totalInUnit, config.CustomDecimalFormatting) + word);
    }
  };
  auto keeps = [&](int component) { return !config.RemoveZeroValues || component != 0; };

  // From a full day on the days component is at least 1, so it needs no zero test.
  if (total.ticks >= TimeSpan::TICKS_PER_DAY && !Days.empty()) add(total.Days(), total.TotalDays(), Days);
  if (total.ticks >= TimeSpan::TICKS_PER_HOUR && !Hours.empty() && keeps(total.Hours())) {
    add(total.Hours(), total.TotalHours(), Hours);
  }
  if (total.ticks >= TimeSpan::TICKS_PER_MINUTE && !Minutes.empty() && keeps(total.Minutes())) {
    add(total.Minutes(), total.TotalMinutes(), Minutes);
  }
  if (!Seconds.empty() && keeps(total.Seconds())) add(total.Seconds(), total.TotalSeconds(), Seconds);

  std::string text;
  // Depth counts the parts left after zeros are skipped: 1 d 0 h 5 m at depth 2 gives "1d 5m" when
  // zeros are removed. A depth of 0 or less gives empty text.
  const std::size_t count = config.Depth > 0 ? std::min<std::size_t>(parts.size(), config.Depth) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += parts[i];
  }
  return text;
}

std::shared_ptr<const TimeFormatterLetters> TimeFormatterLetters::Current() {
  return CurrentSlot();
}

void TimeFormatterLetters::SetCurrent(std::shared_ptr<const TimeFormatterLetters> formatter) {
  // Null brings back the default letters, so the slot is never left empty and countdowns can
  // dereference Current without a test.
  CurrentSlot() = formatter ? std::move(formatter) : std::make_shared<const TimeFormatterLetters>();
}

}  // namespace hollin
