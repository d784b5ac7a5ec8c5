#pragma once
// Dates and durations in ticks of 100 ns since 0001-01-01, as the game's saved times count them.
// Out-of-range results (before 0001-01-01, after 9999-12-31, a duration beyond 64-bit ticks) are
// programming errors and throw std::out_of_range / std::overflow_error.

#include <compare>
#include <cstdint>
#include <functional>

namespace platform {

struct TimeSpan {
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  static const TimeSpan Zero;
  static const TimeSpan MinValue;
  static const TimeSpan MaxValue;

  int64_t ticks = 0;

  static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
  // Fractional inputs keep every whole tick (the rest is truncated); NaN or out of range throws.
  static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
  static TimeSpan FromSeconds(double s) { return FromUnits(s, TICKS_PER_SECOND); }
  static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TICKS_PER_MILLISECOND); }
  // Components of the span; all carry the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
  constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

  // Absolute value; throws for MinValue, which has none.
  TimeSpan Duration() const;

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  static TimeSpan FromUnits(double value, int64_t ticksPerUnit);
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
  // Ticks of 1970-01-01T00:00:00.
  static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
  // Ticks of 9999-12-31T23:59:59.9999999.
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  static const DateTime MinValue;
  static const DateTime MaxValue;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  constexpr DateTime() = default;
  explicit constexpr DateTime(int64_t t) : ticks(t) {}
  constexpr DateTime(int64_t t, DateTimeKind k) : ticks(t), kind(k) {}
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime{UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc};
  }
  // Whole seconds since 1970-01-01 counted from the ticks whatever the kind. Ticks are never negative,
  // so the division floors: an instant half a second before the epoch gives -1.
  constexpr int64_t ToUnixTimeSeconds() const {
    return ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
  }

  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_HOUR % 24); }
  int minute() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
  int second() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_SECOND % 60); }
  int millisecond() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
  platform::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime{ticks - ticks % TimeSpan::TICKS_PER_DAY, kind}; }
  TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TICKS_PER_DAY}; }

  DateTime AddTicks(int64_t value) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime AddDays(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMilliseconds(double value) const;
  // The day is clamped to the length of the resulting month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime{value.ticks, kind}; }
  // Through the local time zone (LocalTimeZone). Unspecified counts as local for ToUniversalTime and
  // as UTC for ToLocalTime; a value already of the target kind is returned unchanged.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.ticks); }
  friend DateTime operator-(DateTime a, TimeSpan b);
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MAX_TICKS};

// A clock reading together with its offset from UTC.
struct DateTimeOffset {
  DateTime dateTime;  // the clock time at `offset`, kind Unspecified
  TimeSpan offset;

  constexpr DateTimeOffset() = default;
  // The clock time `dateTime` at `offset`; throws std::out_of_range unless the offset is a whole
  // number of minutes within ±14 h.
  DateTimeOffset(DateTime dateTime, TimeSpan offset);
  // A UTC value gets offset 0; local and unspecified ones the local time zone's offset.
  explicit DateTimeOffset(DateTime dateTime);

  static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
  static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);

  DateTime UtcDateTime() const;
  DateTime LocalDateTime() const;
  int64_t ToUnixTimeSeconds() const { return UtcDateTime().ToUnixTimeSeconds(); }
  int64_t ToUnixTimeMilliseconds() const;
  // The same instant seen at another offset.
  DateTimeOffset ToOffset(TimeSpan other) const;

  // Instants compare, not clock readings: 10:00+01:00 equals 09:00+00:00.
  friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) {
    return a.UtcDateTime() == b.UtcDateTime();
  }
  friend auto operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) {
    return a.UtcDateTime() <=> b.UtcDateTime();
  }
  friend DateTimeOffset operator+(const DateTimeOffset& a, TimeSpan b) {
    return DateTimeOffset{a.dateTime + b, a.offset};
  }
  friend DateTimeOffset operator-(const DateTimeOffset& a, TimeSpan b) {
    return DateTimeOffset{a.dateTime - b, a.offset};
  }
  friend TimeSpan operator-(const DateTimeOffset& a, const DateTimeOffset& b) {
    return a.UtcDateTime() - b.UtcDateTime();
  }
};

// The device's time zone. By default it asks the operating system; tests and the desktop layer set a
// provider instead so that no result depends on where the machine is.
class LocalTimeZone {
 public:
  // Offset from UTC in effect at the given UTC instant.
  using OffsetProvider = std::function<TimeSpan(DateTime utc)>;

  static TimeSpan UtcOffset(DateTime utc);
  static void SetOffsetProvider(OffsetProvider provider);
  // A fixed offset, for tests.
  static void SetFixedOffset(TimeSpan offset);
  // Back to the operating system's zone.
  static void Reset();
};

}  // namespace platform
