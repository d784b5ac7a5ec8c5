/*
 * Builds a duration text from the day, hour, minute and second components of a span, with words
 * from the caller or from the shared Units.
 */
#include "frame/time/timespan_extensions.h"

#include "platform/engine/text/strings.h"

namespace hollin {

LocalizedTimeUnits TimespanExtensions::Units;

std::string TimespanExtensions::ToFormattedShortString(platform::TimeSpan span) {
  return ToFormattedShortString(span, Units);
}

std::string TimespanExtensions::ToFormattedShortString(platform::TimeSpan span,
                                                       const LocalizedTimeUnits& units) {
  std::string text;
  auto append = [&](int component, const std::string& word) {
    // Negative components are skipped like zero ones, so they leave no text.
    if (component <= 0) return;
    text += std::to_string(component);
    text += word;
    text += ' ';
  };
  append(span.Days(), units.Days);
  append(span.Hours(), units.Hours);
  append(span.Minutes(), units.Minutes);
  append(span.Seconds(), units.Seconds);
  // Each appended part ends in a blank, and the trim drops the last one.
  return std::string(platform::Trim(text));
}

}  // namespace hollin
