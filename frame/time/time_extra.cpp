/*
 * Converts between Unix seconds, text and date-times. Conversions that produce a DateTimeOffset
 * read the provider's current offset, so their clock reading follows the player's local time.
 */
#include "frame/time/time_extra.h"

#include <stdexcept>
#include <string>

#include "platform/engine/text/parse.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;

int64_t TimeExtra::ToUnixTimeSeconds(DateTime dateTime) {
  return dateTime.ToUnixTimeSeconds();
}

int64_t TimeExtra::ToUnixTimeSeconds(const DateTimeOffset& time) {
  return time.UtcDateTime().ToUnixTimeSeconds();
}

int64_t TimeExtra::LocalClockAsUtcUnixSeconds(const DateTimeOffset& time) {
  // Uses the clock reading without removing the offset: at +02:00 the result is 7200 more than the
  // instant's Unix seconds.
  return time.dateTime.ToUnixTimeSeconds();
}

DateTimeOffset TimeExtra::UnixTimestampToDateTimeOffset(int64_t unixSeconds, const ITimeProvider& provider) {
  return DateTimeOffset::FromUnixTimeSeconds(unixSeconds).ToOffset(provider.GetTime().offset);
}

DateTimeOffset TimeExtra::StringTimeToDateTimeOffset(std::string_view text, bool isUtc,
                                                     const ITimeProvider& provider) {
  const auto parsed = platform::TryParseDateTime(text);
  if (!parsed)
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  const auto offset = provider.GetTime().offset;
  // The parsed kind is dropped, so the offset given below alone decides the instant.
  const DateTime clock{parsed->ticks, DateTimeKind::Unspecified};
  // With an offset of +2 h, the text 12:00 becomes 14:00 +02:00 as UTC, but otherwise stays 12:00
  // +02:00, which is 10:00 UTC.
  if (isUtc) return DateTimeOffset(clock, platform::TimeSpan::Zero).ToOffset(offset);
  return DateTimeOffset(clock, offset);
}

}  // namespace hollin
