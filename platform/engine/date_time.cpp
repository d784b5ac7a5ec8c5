/*
 * Turns calendar dates into tick counts and back, does overflow-checked arithmetic on them, and
 * shifts clock readings between UTC and local time. Year, month and day are recomputed from the
 * ticks by ToCivil, while the calendar constructor goes the other way through DaysBeforeYear and
 * the month tables. The Add methods end in AddTicks, which checks the range and keeps the kind.
 * Local conversions ask one process-wide offset provider, which starts as the operating system's
 * zone and can be replaced; a change affects later conversions only.
 */
#include "platform/engine/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

// Entry m counts the days before month m + 1, so month m has table[m] - table[m - 1] days. The
// thirteenth entry is the length of the year; it gives December its length and ends the month
// search in ToCivil.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t DAYS_PER_400_YEARS = 146'097;
constexpr int64_t DAYS_PER_100_YEARS = 36'524;
constexpr int64_t DAYS_PER_4_YEARS = 1'461;
constexpr int64_t MAX_OFFSET_TICKS = 14 * TimeSpan::TICKS_PER_HOUR;

// Days from 0001-01-01 to January 1 of the year: 365 for each full year plus one for each leap
// year among them. For 1970, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162.
int64_t DaysBeforeYear(int year) {
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// Needs ticks of zero or more. Works on a zero-based day number and strips off whole 400-, 100-,
// 4- and 1-year blocks, leaving the zero-based day within the year in n.
Civil ToCivil(int64_t ticks) {
  int64_t n = ticks / TimeSpan::TICKS_PER_DAY;
  int64_t y400 = n / DAYS_PER_400_YEARS;
  n -= y400 * DAYS_PER_400_YEARS;
  int64_t y100 = n / DAYS_PER_100_YEARS;
  // Four centuries of 36524 days are one day short of the cycle. Day 146096 divides to 4 and would
  // read as January 1 of year 401; with 3 it comes out as day 366 of year 400.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * DAYS_PER_100_YEARS;
  int64_t y4 = n / DAYS_PER_4_YEARS;
  n -= y4 * DAYS_PER_4_YEARS;
  int64_t y1 = n / 365;
  // Same case one level down: day 1460 of a four-year block divides to 4, but it is December 31 of
  // the block's fourth year.
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  Civil civil{};
  civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  civil.dayOfYear = static_cast<int>(n) + 1;
  const int* table = DateTime::IsLeapYear(civil.year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
  // n is at most 365 in a leap year and 364 otherwise, below the last table entry, so the search
  // stops by month 12. In a common year n = 59 passes 31 and 59 and stops at m = 3: March 1.
  int m = 1;
  while (n >= table[m]) ++m;
  civil.month = m;
  civil.day = static_cast<int>(n - table[m - 1]) + 1;
  return civil;
}

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MAX_TICKS) {
    throw std::out_of_range("date-time out of range (ticks " + std::to_string(ticks) + ")");
  }
}

// Signed overflow is undefined in C++, so the sum is tested by the builtin instead of being
// inspected afterwards. The text in what becomes the exception's message.
int64_t AddChecked(int64_t a, int64_t b, const char* what) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error(what);
  return sum;
}

// The default provider. tm_gmtoff is in seconds east of UTC, daylight saving included. If the
// system cannot convert the time, the local zone counts as UTC.
TimeSpan SystemOffset(DateTime utc) {
  std::time_t seconds = static_cast<std::time_t>(utc.ToUnixTimeSeconds());
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero;
  return TimeSpan{static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TICKS_PER_SECOND};
}

// A function-local static is built on first use, so the provider exists even when another static
// initializer asks for the local time.
LocalTimeZone::OffsetProvider& Provider() {
  static LocalTimeZone::OffsetProvider provider = &SystemOffset;
  return provider;
}

void CheckOffset(TimeSpan offset) {
  if (offset.ticks % TimeSpan::TICKS_PER_MINUTE != 0 || offset.ticks > MAX_OFFSET_TICKS ||
      offset.ticks < -MAX_OFFSET_TICKS) {
    throw std::out_of_range("UTC offset must be whole minutes within 14 hours");
  }
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
  // NaN fails both comparisons and needs its own test. The lower bound itself is allowed because
  // -2^63 fits. The checks must precede the cast, which is undefined for values that do not fit
  // and otherwise truncates toward zero: 1.5 ticks become 1, and -1.5 become -1.
  double t = value * static_cast<double>(ticksPerUnit);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (std::isnan(t) || t >= 9'223'372'036'854'775'808.0 || t < -9'223'372'036'854'775'808.0) {
    throw std::overflow_error("time span too long");
  }
  return TimeSpan{static_cast<int64_t>(t)};
}

TimeSpan TimeSpan::Duration() const {
  // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow.
  if (ticks == INT64_MIN) throw std::overflow_error("the shortest time span has no duration");
  return TimeSpan{ticks < 0 ? -ticks : ticks};
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  return TimeSpan{AddChecked(a.ticks, b.ticks, "time span too long")};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t d = 0;
  if (__builtin_sub_overflow(a.ticks, b.ticks, &d)) throw std::overflow_error("time span too long");
  return TimeSpan{d};
}

TimeSpan operator-(TimeSpan a) {
  if (a.ticks == INT64_MIN) throw std::overflow_error("the shortest time span has no negation");
  return TimeSpan{-a.ticks};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind k) : kind(k) {
  // DaysInMonth also rejects a bad year or month by throwing, so the table lookup below never sees
  // a month outside 1..12. A leap second, 60, is refused.
  if (day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw std::out_of_range("no such date-time: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                            ":" + std::to_string(second));
  }
  const int* table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
  int64_t days = DaysBeforeYear(year) + table[month - 1] + day - 1;
  ticks = days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
          minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

bool DateTime::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    throw std::out_of_range("no such month: " + std::to_string(year) + "-" + std::to_string(month));
  }
  const int* table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
  return table[month] - table[month - 1];
}

int DateTime::year() const {
  return ToCivil(ticks).year;
}
int DateTime::month() const {
  return ToCivil(ticks).month;
}
int DateTime::day() const {
  return ToCivil(ticks).day;
}
int DateTime::DayOfYear() const {
  return ToCivil(ticks).dayOfYear;
}

platform::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<platform::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

// Two separate failures: a sum beyond 64 bits throws std::overflow_error, while one that fits but
// leaves years 1..9999 throws std::out_of_range.
DateTime DateTime::AddTicks(int64_t value) const {
  int64_t result = AddChecked(ticks, value, "date-time out of range");
  CheckTicks(result);
  return DateTime{result, kind};
}

// This and the next four turn the amount into whole ticks first, so a fraction below one tick is
// dropped. NaN or an oversized amount throws before the date is touched.
DateTime DateTime::AddDays(double value) const {
  return Add(TimeSpan::FromDays(value));
}
DateTime DateTime::AddHours(double value) const {
  return Add(TimeSpan::FromHours(value));
}
DateTime DateTime::AddMinutes(double value) const {
  return Add(TimeSpan::FromMinutes(value));
}
DateTime DateTime::AddSeconds(double value) const {
  return Add(TimeSpan::FromSeconds(value));
}
DateTime DateTime::AddMilliseconds(double value) const {
  return Add(TimeSpan::FromMilliseconds(value));
}

DateTime DateTime::AddMonths(int months) const {
  Civil civil = ToCivil(ticks);
  // Months are counted from January of year 0, so 12 is January of year 1, the lowest allowed.
  // January 2024 plus 1 gives 24289, that is year 2024, remainder 1, February; minus 1 gives
  // 24287, December 2023. The sum is 64-bit so that a large months value cannot overflow.
  int64_t index = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1) + months;
  if (index < 12 || index >= 10000 * 12) throw std::out_of_range("date-time out of range");
  int y = static_cast<int>(index / 12);
  int m = static_cast<int>(index % 12) + 1;
  int d = std::min(civil.day, DaysInMonth(y, m));
  // The constructor takes whole seconds at most, so it builds midnight and the original time of
  // day is added back with its fraction intact.
  return DateTime{DateTime(y, m, d, 0, 0, 0, kind).ticks + ticks % TimeSpan::TICKS_PER_DAY, kind};
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC instant, which is not known yet: guess with the offset at the clock
  // reading taken as UTC, then settle on the offset at the instant found.
  TimeSpan guess = LocalTimeZone::UtcOffset(DateTime{ticks, DateTimeKind::Utc});
  // Say the offset goes from +1 h to +2 h at 01:00 UTC. A reading of 01:30 is guessed with +2 h,
  // giving 23:30 the day before; the offset there is +1 h, so the result is 00:30 UTC.
  DateTime utc{ticks - guess.ticks, DateTimeKind::Utc};
  TimeSpan offset = LocalTimeZone::UtcOffset(utc);
  int64_t result = ticks - offset.ticks;
  // Near the ends of the calendar the shift is clamped instead of throwing: 0001-01-01 00:00 at +2
  // h becomes tick 0, and converting it back does not restore the reading.
  if (result < 0) result = 0;
  if (result > MAX_TICKS) result = MAX_TICKS;
  return DateTime{result, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  int64_t result = ticks + LocalTimeZone::UtcOffset(DateTime{ticks, DateTimeKind::Utc}).ticks;
  if (result < 0) result = 0;
  if (result > MAX_TICKS) result = MAX_TICKS;
  return DateTime{result, DateTimeKind::Local};
}

DateTime operator-(DateTime a, TimeSpan b) {
  if (b.ticks == INT64_MIN) throw std::out_of_range("date-time out of range");
  return a.AddTicks(-b.ticks);
}

DateTimeOffset::DateTimeOffset(DateTime clock, TimeSpan off)
    : dateTime(clock.ticks, DateTimeKind::Unspecified), offset(off) {
  // The offset is checked first. The last check covers the UTC instant, not the clock reading:
  // 0001-01-01 00:00 at +1 h is refused because it lies before tick 0.
  CheckOffset(off);
  if (clock.kind == DateTimeKind::Utc && off != TimeSpan::Zero) {
    throw std::out_of_range("a UTC date-time must have offset 0");
  }
  CheckTicks(clock.ticks - off.ticks);
}

// The provider expects a UTC instant, so a non-UTC clock is converted first and the offset is
// looked up at the result.
DateTimeOffset::DateTimeOffset(DateTime clock)
    : DateTimeOffset(clock, clock.kind == DateTimeKind::Utc
                                ? TimeSpan::Zero
                                : LocalTimeZone::UtcOffset(
                                      DateTime::SpecifyKind(clock, DateTimeKind::Local).ToUniversalTime())) {}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t EPOCH_SECONDS = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
  constexpr int64_t MAX_SECONDS = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_SECOND - EPOCH_SECONDS;
  // Checked before the multiplication below, which could otherwise overflow. The lowest accepted
  // value, -62135596800, lands on tick 0.
  if (seconds < -EPOCH_SECONDS || seconds > MAX_SECONDS) {
    throw std::out_of_range("Unix time out of range: " + std::to_string(seconds));
  }
  return DateTimeOffset{DateTime{DateTime::UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND},
                        TimeSpan::Zero};
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t EPOCH_MS = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_MILLISECOND;
  constexpr int64_t MAX_MS = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_MILLISECOND - EPOCH_MS;
  if (milliseconds < -EPOCH_MS || milliseconds > MAX_MS) {
    throw std::out_of_range("Unix time out of range: " + std::to_string(milliseconds) + " ms");
  }
  return DateTimeOffset{DateTime{DateTime::UNIX_EPOCH_TICKS + milliseconds * TimeSpan::TICKS_PER_MILLISECOND},
                        TimeSpan::Zero};
}

DateTime DateTimeOffset::UtcDateTime() const {
  return DateTime{dateTime.ticks - offset.ticks, DateTimeKind::Utc};
}

DateTime DateTimeOffset::LocalDateTime() const {
  return UtcDateTime().ToLocalTime();
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
  // Each side is divided before subtracting. Ticks of zero or more round down, so half a
  // millisecond before the epoch gives -1, not 0.
  return UtcDateTime().ticks / TimeSpan::TICKS_PER_MILLISECOND -
         DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_MILLISECOND;
}

// 10:00 at +01:00 is 09:00 UTC, so asking for +03:00 gives 12:00. The constructor validates the
// new offset.
DateTimeOffset DateTimeOffset::ToOffset(TimeSpan other) const {
  return DateTimeOffset{DateTime{UtcDateTime().ticks + other.ticks}, other};
}

TimeSpan LocalTimeZone::UtcOffset(DateTime utc) {
  return Provider()(utc);
}

void LocalTimeZone::SetOffsetProvider(OffsetProvider provider) {
  // Calling an empty std::function throws, so an empty provider selects the system zone instead.
  Provider() = provider ? std::move(provider) : OffsetProvider(&SystemOffset);
}

void LocalTimeZone::SetFixedOffset(TimeSpan offset) {
  // Validated here so that a bad offset fails where it is set, not in a later conversion.
  CheckOffset(offset);
  Provider() = [offset](DateTime) { return offset; };
}

void LocalTimeZone::Reset() {
  Provider() = &SystemOffset;
}

}  // namespace platform
