#pragma once
// Dates and durations in ticks of 100 ns since 0001-01-01, as the game's saved times count them.

#include <compare>
#include <cstdint>

namespace platform {

struct TimeSpan {
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  int64_t ticks = 0;

  static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan{static_cast<int64_t>(s * TICKS_PER_SECOND)}; }
  static constexpr TimeSpan FromMilliseconds(double ms) {
    return TimeSpan{static_cast<int64_t>(ms * TICKS_PER_MILLISECOND)};
  }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan{a.ticks + b.ticks}; }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan{a.ticks - b.ticks}; }
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  // Ticks of 1970-01-01T00:00:00.
  static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime{UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc};
  }
  constexpr int64_t ToUnixTimeSeconds() const {
    return ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
  }

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
  friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return DateTime{a.ticks + b.ticks, a.kind}; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
};

}  // namespace platform
