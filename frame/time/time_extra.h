#pragma once
// Unix seconds and date-times with the time provider's offset.
//
// Stored times are Unix seconds of UTC instants. Pass the provider's time (a DateTimeOffset) to get
// its instant; the DateTime overload counts the ticks as UTC whatever their kind, so it must be given
// UTC values. Rules that want the player's local clock (local midnight) say so with
// LocalClockAsUtcUnixSeconds.

#include <cstdint>
#include <string_view>

#include "frame/time/i_time_provider.h"
#include "platform/engine/date_time.h"

namespace hollin {

class TimeExtra {
 public:
  // ticks / 10^7 - 62135596800: the default date-time gives -62135596800.
  static int64_t ToUnixTimeSeconds(platform::DateTime dateTime);
  // The instant's Unix seconds, whatever the offset.
  static int64_t ToUnixTimeSeconds(const platform::DateTimeOffset& time);
  // The clock reading at the value's offset counted as if it were UTC: the local-midnight rules
  // compare local days this way.
  static int64_t LocalClockAsUtcUnixSeconds(const platform::DateTimeOffset& time);

  // That instant, carrying the provider's current offset.
  static platform::DateTimeOffset UnixTimestampToDateTimeOffset(int64_t unixSeconds,
                                                                const ITimeProvider& provider);
  // Reads ISO 8601 or "MM/dd/yyyy HH:mm:ss" (invariant culture). With isUtc the text is a UTC instant,
  // otherwise the clock time at the provider's offset; the result carries that offset. Text that is
  // not a date throws std::invalid_argument.
  static platform::DateTimeOffset StringTimeToDateTimeOffset(std::string_view text, bool isUtc,
                                                             const ITimeProvider& provider);
};

}  // namespace hollin
