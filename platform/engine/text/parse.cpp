/*
 * Turns text into numbers, booleans and date-times, answering nullopt when the text does not fit.
 * TrimAscii first cuts the ends; integers and floating values then go to std::from_chars, which
 * converts and detects range errors. Dates are read by a Scanner that moves over the text and
 * fills a Fields record: the ISO form is tried first, then the culture's short date. Clock ranges
 * are checked while the time is read and calendar ranges afterwards in ParseDateFields, so
 * ClockTicks relies on fields that passed both.
 */
#include "platform/engine/text/parse.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/engine/text/strings.h"

namespace platform {

namespace {

// Covers the space and codes 9 to 13, tab to carriage return. Spaces outside ASCII, such as
// U+00A0, do not count here, unlike in Trim.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Returns a view into the caller's text. NUL characters are dropped at the end only; a leading one
// stays and makes the readers fail.
std::string_view TrimAscii(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && (IsSpace(text.back()) || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

// Converts straight to T, so a float is rounded once and not by way of double.
template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  std::string_view s = TrimAscii(text);
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualsOrdinalIgnoreCase(body, "Infinity") || body == "\xE2\x88\x9E") {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  // Compared with the sign still in place, so "-NaN" and "+NaN" fall through and fail for lack of
  // digits.
  if (EqualsOrdinalIgnoreCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();

  // Rebuild a plain form for from_chars: no "+", no group separators.
  std::string plain;
  plain.reserve(s.size());
  if (negative) plain.push_back('-');
  std::size_t i = 0;
  bool digits = false;
  bool point = false;
  // "123" gives 3, "0.5" gives 0 and "0.001" gives -2; a written exponent is added later.
  int leadingExponent =
      0;  // decimal exponent of the first significant digit, to tell overflow from underflow
  bool significant = false;
  for (; i < body.size(); ++i) {
    char c = body[i];
    if (IsDigit(c)) {
      digits = true;
      if (c != '0') significant = true;
      if (!significant && point) --leadingExponent;
      if (significant && !point) ++leadingExponent;
      plain.push_back(c);
    } else if (c == ',' && !point && digits) {
      // Group sizes are not checked: "1,2,34" reads as 1234. A comma before the first digit or
      // after the point ends the loop and the text is rejected.
      continue;
    } else if (c == '.' && !point) {
      point = true;
      plain.push_back(c);
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < body.size()) {
    if (body[i] != 'e' && body[i] != 'E') return std::nullopt;
    plain.push_back('e');
    ++i;
    std::size_t expStart = i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain.push_back(body[i++]);
    if (i >= body.size()) return std::nullopt;
    int exponent = 0;
    for (; i < body.size(); ++i) {
      if (!IsDigit(body[i])) return std::nullopt;
      plain.push_back(body[i]);
      // Growth stops at six digits, so a long exponent cannot overflow the int, yet the value is
      // still far beyond the range of either type. The text given to from_chars keeps all the
      // digits.
      if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (expStart < body.size() && body[expStart] == '-') exponent = -exponent;
    leadingExponent += exponent;
  }
  T value{};
  auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ptr != plain.data() + plain.size()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports the same error for too large and too small and leaves value untouched.
    // "1e400" has 1 + 400 = 401 and gives infinity; "1e-400" has 1 - 400 = -399 and gives zero.
    // Both keep the sign.
    T magnitude = leadingExponent > 0 ? std::numeric_limits<T>::infinity() : T(0);
    return negative ? -magnitude : magnitude;
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

// ---- dates ----

struct Fields {
  // Zero is no valid year, month or day, so a date part left unset is rejected later, while an
  // unset time means midnight.
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t fraction = 0;  // ticks
  bool hasOffset = false;
  int64_t offsetMinutes = 0;
};

// A cursor over text that must outlive it. Number can fail after moving on, so a caller that wants
// a second try saves position() and calls Reset.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}
  bool AtEnd() const { return i_ >= s_.size(); }
  // The '\0' at the end is neither a digit nor a separator the readers ask for, so they can Peek
  // and Take without testing AtEnd.
  char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  bool SkipSpaces() {
    std::size_t start = i_;
    while (!AtEnd() && IsSpace(s_[i_])) ++i_;
    return i_ > start;
  }
  // Digits, between min and max of them.
  bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
    int n = 0;
    value = 0;
    while (!AtEnd() && IsDigit(s_[i_]) && n < maxDigits) {
      value = value * 10 + (s_[i_] - '0');
      ++i_;
      ++n;
    }
    if (count) *count = n;
    // A further digit after maxDigits is a failure: with a maximum of 2, "123" is not read as 12
    // with "3" left over.
    return n >= minDigits && !(n == maxDigits && !AtEnd() && IsDigit(s_[i_]));
  }
  bool TakeWord(std::string_view word) {
    // An empty word does not match; otherwise a culture with an empty designator would turn every
    // time into AM.
    if (word.empty() || s_.size() - i_ < word.size()) return false;
    if (!EqualsOrdinalIgnoreCase(s_.substr(i_, word.size()), word)) return false;
    i_ += word.size();
    return true;
  }
  std::size_t position() const { return i_; }
  void Reset(std::size_t position) { i_ = position; }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// Scales the digits to seven places, the size of a tick: ".123" gives 123, then four more factors
// of ten make 1230000. Digits past the seventh are consumed but dropped, without rounding.
bool ParseFraction(Scanner& in, Fields& f) {
  int64_t ticks = 0;
  int n = 0;
  while (IsDigit(in.Peek())) {
    char c = in.Peek();
    in.Take(c);
    if (n < 7) ticks = ticks * 10 + (c - '0');
    ++n;
  }
  if (n == 0) return false;
  for (int k = n; k < 7; ++k) ticks *= 10;
  f.fraction = ticks;
  return true;
}

bool ParseOffset(Scanner& in, Fields& f) {
  if (in.Take('Z') || in.Take('z')) {
    f.hasOffset = true;
    f.offsetMinutes = 0;
    return true;
  }
  char sign = in.Peek();
  if (sign != '+' && sign != '-') return false;
  in.Take(sign);
  int hours = 0;
  int minutes = 0;
  std::size_t start = in.position();
  int digits = 0;
  // Only the digit count matters here. "+0530" has four, and 530 splits into 5 hours and 30
  // minutes. With fewer, the cursor goes back to read "5", "05" or "05:30"; "530" fails because a
  // third digit follows.
  in.Number(0, 4, hours, &digits);
  if (digits == 4) {  // hhmm
    minutes = hours % 100;
    hours /= 100;
  } else {
    in.Reset(start);
    if (!in.Number(1, 2, hours)) return false;
    if (in.Take(':') && !in.Number(2, 2, minutes)) return false;
  }
  if (hours > 14 || minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
  f.hasOffset = true;
  f.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

// H:mm[:ss[.fffffff]] with an optional AM/PM designator.
bool ParseTime(Scanner& in, Fields& f, const Culture& culture) {
  if (!in.Number(1, 2, f.hour) || !in.Take(':') || !in.Number(2, 2, f.minute)) return false;
  if (in.Take(':')) {
    if (!in.Number(2, 2, f.second)) return false;
    if (in.Take('.') && !ParseFraction(in, f)) return false;
  }
  std::size_t beforeDesignator = in.position();
  in.SkipSpaces();
  bool am = in.TakeWord(culture.amDesignator) || in.TakeWord("AM");
  bool pm = !am && (in.TakeWord(culture.pmDesignator) || in.TakeWord("PM"));
  if (am || pm) {
    // With a designator the hour is on the 12-hour clock: "12 AM" becomes 0, "12 PM" stays 12, "1
    // PM" becomes 13 and "13 PM" fails.
    if (f.hour > 12) return false;
    if (am && f.hour == 12) f.hour = 0;
    if (pm && f.hour < 12) f.hour += 12;
  } else {
    in.Reset(beforeDesignator);
  }
  return f.hour < 24 && f.minute < 60 && f.second < 60;
}

// Lets only spaces and one offset stand before the end, so any other trailing text rejects the
// whole date.
bool ParseTail(Scanner& in, Fields& f) {
  in.SkipSpaces();
  if (!in.AtEnd() && !ParseOffset(in, f)) return false;
  in.SkipSpaces();
  return in.AtEnd();
}

// Digit counts are fixed, so "2024-3-1" fails here and is left to the culture form. On failure f
// may be partly filled.
bool ParseIso(std::string_view text, Fields& f) {
  Scanner in(text);
  if (!in.Number(4, 4, f.year) || !in.Take('-') || !in.Number(2, 2, f.month) || !in.Take('-') ||
      !in.Number(2, 2, f.day)) {
    return false;
  }
  if (in.AtEnd()) return true;
  // With neither "T" nor a space after the date, only an offset may follow, as in "2024-03-01Z".
  if (!in.Take('T') && !in.SkipSpaces()) return ParseTail(in, f);
  if (in.AtEnd()) return true;
  std::size_t beforeTime = in.position();
  if (!IsDigit(in.Peek())) return ParseTail(in, f);
  if (!in.Number(2, 2, f.hour) || !in.Take(':') || !in.Number(2, 2, f.minute)) {
    in.Reset(beforeTime);
    return false;
  }
  if (in.Take(':')) {
    if (!in.Number(2, 2, f.second)) return false;
    if (in.Take('.') && !ParseFraction(in, f)) return false;
  }
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
  return ParseTail(in, f);
}

// Goes by the digits written, not the value: "49" gives 2049, "50" gives 1950, but "0049" stays
// year 49.
int ExpandYear(int year, int digits) {
  if (digits > 2) return year;
  return year < 50 ? 2000 + year : 1900 + year;
}

// The short date of the culture, in its order of day, month and year, with an optional time.
bool ParseCultureDate(std::string_view text, const Culture& culture, Fields& f) {
  // Takes the first appearance of each letter, so "MM/dd/yyyy" gives M, d, y. A pattern that lacks
  // one of them cannot be used.
  char order[3] = {0, 0, 0};
  int found = 0;
  for (char c : culture.shortDatePattern) {
    if ((c == 'd' || c == 'M' || c == 'y') && found < 3) {
      bool seen = false;
      for (int k = 0; k < found; ++k) seen = seen || order[k] == c;
      if (!seen) order[found++] = c;
    }
  }
  if (found != 3) return false;
  Scanner in(text);
  // The common separators are accepted whatever the pattern uses, and the two in one text may
  // differ.
  auto separator = [&] {
    if (in.Take('/') || in.Take('-') || in.Take('.')) return true;
    return !culture.dateSeparator.empty() && in.TakeWord(culture.dateSeparator);
  };
  for (int k = 0; k < 3; ++k) {
    if (k > 0 && !separator()) return false;
    int value = 0;
    int digits = 0;
    switch (order[k]) {
      case 'd':
        if (!in.Number(1, 2, value)) return false;
        f.day = value;
        break;
      case 'M':
        if (!in.Number(1, 2, value)) return false;
        f.month = value;
        break;
      default:
        if (!in.Number(1, 4, value, &digits)) return false;
        f.year = ExpandYear(value, digits);
        break;
    }
  }
  bool spaced = in.SkipSpaces();
  if (in.AtEnd()) return true;
  if (spaced && IsDigit(in.Peek())) {
    if (!ParseTime(in, f, culture)) return false;
  }
  return ParseTail(in, f);
}

std::optional<Fields> ParseDateFields(std::string_view text, const Culture& culture) {
  std::string_view s = TrimAscii(text);
  Fields f;
  if (!ParseIso(s, f)) {
    // Drops what the ISO attempt left behind, such as a year or an hour that the second reader
    // might not overwrite.
    f = Fields{};
    if (!ParseCultureDate(s, culture, f)) return std::nullopt;
  }
  // The month is checked before DaysInMonth is called with it. An ISO text with an impossible
  // date, such as "2024-02-30", fails here without a try at the culture form.
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > DateTime::DaysInMonth(f.year, f.month)) {
    return std::nullopt;
  }
  return f;
}

int64_t ClockTicks(const Fields& f) {
  return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).ticks + f.fraction;
}

}  // namespace

std::optional<int64_t> TryParseInt64(std::string_view text) {
  std::string_view s = TrimAscii(text);
  // from_chars takes "-" but not "+", so the plus is removed. "+-5" has to be refused here, or it
  // would read as -5.
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  int64_t value = 0;
  auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<int> TryParseInt(std::string_view text) {
  auto value = TryParseInt64(text);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<float> TryParseFloat(std::string_view text) {
  return ParseFloating<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
  return ParseFloating<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
  std::string_view s = TrimAscii(text);
  if (EqualsOrdinalIgnoreCase(s, "true")) return true;
  if (EqualsOrdinalIgnoreCase(s, "false")) return false;
  return std::nullopt;
}

std::optional<DateTime> TryParseDateTime(std::string_view text, const Culture& culture) {
  auto f = ParseDateFields(text, culture);
  if (!f) return std::nullopt;
  int64_t ticks = ClockTicks(*f);
  if (!f->hasOffset) return DateTime{ticks, DateTimeKind::Unspecified};
  // The offset is how far the clock is ahead of UTC, so it is subtracted: 13:45 at +02:00 is 11:45
  // UTC. Near the calendar's ends this can leave the range, as with "0001-01-01T00:00+02:00".
  int64_t utc = ticks - f->offsetMinutes * TimeSpan::TICKS_PER_MINUTE;
  if (utc < 0 || utc > DateTime::MAX_TICKS) return std::nullopt;
  return DateTime{utc, DateTimeKind::Utc};
}

// Keeps the written clock time together with its offset, where TryParseDateTime converts to UTC.
std::optional<DateTimeOffset> TryParseDateTimeOffset(std::string_view text, const Culture& culture) {
  auto f = ParseDateFields(text, culture);
  if (!f) return std::nullopt;
  DateTime clock{ClockTicks(*f)};
  try {
    if (f->hasOffset) return DateTimeOffset(clock, TimeSpan{f->offsetMinutes * TimeSpan::TICKS_PER_MINUTE});
    return DateTimeOffset(DateTime::SpecifyKind(clock, DateTimeKind::Local));
  } catch (const std::out_of_range&) {
    return std::nullopt;  // the instant falls outside the calendar
  }
}

}  // namespace platform
