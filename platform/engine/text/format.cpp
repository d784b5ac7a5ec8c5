/*
 * Turns typed values and composite texts such as "{0,8:F2}" into strings under a given Culture.
 * FormatArgs copies literal text and parses the items; each value then goes through
 * FormatArg::AppendTo, which picks the number, date or time span code by kind. The helpers append
 * to one shared output string. Numbers travel as decimal Digits, so rounding happens on digits and
 * not in binary arithmetic. A bad item format raises ItemFormatError deep inside, and FormatValue
 * or FormatArgs turns it into a FormatError that quotes the format; the partly written output is
 * then dropped.
 */
#include "platform/engine/text/format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/engine/text/digits.h"

namespace platform {

namespace {

using text_detail::Digits;

// Exclusive upper bound. FormatArgs tests it after each digit, so the value never exceeds 999999
// before the next multiplication by ten and cannot overflow an int.
constexpr int MAX_INDEX_OR_WIDTH = 1'000'000;
// Significant digits kept from a binary value before a custom format is applied, which hides the
// tail of the binary expansion. 1.005 is stored as 1.00499999999999989..., becomes 1.005 at 15
// digits, and "0.00" then prints 1.01; "F2" works on the exact digits and prints 1.00. The default
// form uses the same numbers as its lower limit for switching to an exponent.
constexpr int DOUBLE_CUSTOM_PRECISION = 15;
constexpr int FLOAT_CUSTOM_PRECISION = 7;

// Thrown while writing one value; FormatArgs adds the whole format text.
struct ItemFormatError {
  std::string problem;
};

// ItemFormatError is local to this file and has no std::exception base, so code that can get here
// has to run under the catch in FormatValue or FormatArgs.
[[noreturn]] void Fail(std::string problem) {
  throw ItemFormatError{std::move(problem)};
}

void AppendPadded(std::string& out, uint64_t value, int minDigits) {
  // A uint64_t has at most 20 decimal digits, so to_chars always has room and its error code need
  // not be read.
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  int length = static_cast<int>(end - buffer);
  if (length < minDigits) out.append(minDigits - length, '0');
  out.append(buffer, end);
}

void AppendGrouped(std::string& out, const std::string& integerDigits, const Culture& culture) {
  int n = static_cast<int>(integerDigits.size());
  for (int i = 0; i < n; ++i) {
    out.push_back(integerDigits[i]);
    // Counting the digits still to come makes the groups line up from the right: in 1234567
    // separators follow the 1 (six left) and the 4 (three left). The last digit has none left and
    // gets no separator.
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += culture.groupSeparator;
  }
}

// Standard numeric format: one letter and an optional precision of up to nine digits.
struct Standard {
  char letter = 0;
  // -1 means that no precision was written, which differs from 0: "F" gives two decimals, "F0"
  // none.
  int precision = -1;
};

// False means "not a letter followed by digits" and makes AppendNumber treat the text as a custom
// format. A well-formed text with an unsupported letter still returns true and fails later in
// AppendNumber. The limit of ten characters keeps the precision at 999999999 or less, which fits
// an int.
bool ParseStandard(std::string_view itemFormat, Standard& standard) {
  if (itemFormat.empty() || itemFormat.size() > 10) return false;
  char c = itemFormat[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (std::size_t i = 1; i < itemFormat.size(); ++i) {
    if (itemFormat[i] < '0' || itemFormat[i] > '9') return false;
  }
  standard.letter = static_cast<char>(c >= 'a' ? c - 32 : c);
  standard.precision = -1;
  if (itemFormat.size() > 1) {
    standard.precision = 0;
    for (std::size_t i = 1; i < itemFormat.size(); ++i)
      standard.precision = standard.precision * 10 + (itemFormat[i] - '0');
  }
  return true;
}

// ---- numbers ----

enum class NumberKind { Integer, Double, Float, Decimal };

struct Number {
  NumberKind kind;
  // Left empty for NaN and the infinities, and empty digits read as zero. AppendNumber therefore
  // has to deal with non-finite values before it looks at this field.
  Digits exact;  // every digit of the value
  double binary = 0;
  // The shortest digits depend on the type: 0.1f reads back from "0.1" as a float, but widened to
  // double it would need 0.10000000149011612. The float is kept for that reason.
  float binary32 = 0;
};

void AppendFixed(std::string& out, Digits d, int decimals, bool group, bool keepNegativeZero,
                 const Culture& culture) {
  bool negative = d.negative;
  d.RoundToDecimals(decimals);
  // The sign was read before rounding, and the zero test looks at the rounded digits. With two
  // decimals, -0.001 gives "-0.00" for a double, where the caller sets keepNegativeZero, and
  // "0.00" for a decimal.
  if (negative && (keepNegativeZero || !d.IsZero())) out.push_back('-');
  std::string integer = d.IntegerPart();
  if (integer.empty()) integer.push_back('0');
  if (group) {
    AppendGrouped(out, integer, culture);
  } else {
    out += integer;
  }
  if (decimals > 0) {
    out += culture.decimalSeparator;
    out += d.FractionPart(decimals);
  }
}

void AppendExponent(std::string& out, int exponent) {
  out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  AppendPadded(out, static_cast<uint64_t>(exponent < 0 ? -exponent : exponent), 2);
}

// General form: fixed-point unless the exponent is at or beyond `maxDigits` or below -5.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits, const Culture& culture) {
  if (d.negative) out.push_back('-');
  if (d.IsZero()) {
    out.push_back('0');
    return;
  }
  int point = d.point;
  // The value is 0.<digits> × 10^point, so the exponent with one digit before the point is point -
  // 1. 0.0001 has point -3 and stays fixed; 0.00001 has point -4 and becomes 1E-05. With maxDigits
  // 15, 1e14 has point 15 and is written out, while 1e15 becomes 1E+15.
  bool scientific = point > maxDigits || point < -3;
  if (scientific) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out += culture.decimalSeparator;
      out.append(d.digits, 1);
    }
    AppendExponent(out, point - 1);
    return;
  }
  std::string integer = d.IntegerPart();
  out += integer.empty() ? "0" : integer;
  // Decimals needed to show the stored digits: 12.5 is "125" with point 2 and needs one, 0.05 is
  // "5" with point -1 and needs two. For 1200 held as "12" with point 4 the result is negative,
  // and no separator is written.
  int decimals = static_cast<int>(d.digits.size()) - point;
  if (decimals > 0) {
    out += culture.decimalSeparator;
    out += d.FractionPart(decimals);
  }
}

void AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else {
    out += value < 0 ? "-Infinity" : "Infinity";
  }
}

// Custom numeric format ("0.##", "#,0", "0.0;(0.0);zero").
std::vector<std::string_view> SplitSections(std::string_view format) {
  // A semicolon after a backslash or between quotes is literal text and does not split. The result
  // has at least one section, even for an empty format, and its views point into `format`.
  // Unterminated quotes are rejected here, so the later searches for a closing quote in Analyze
  // and AppendCustomNumber always find one.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t close = format.find(c, i + 1);
      if (close == std::string_view::npos) Fail("unterminated quote in number format");
      i = close;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// A missing or empty section falls back to the first. With "0.0;;zero" a negative number uses
// section 0 and so gets a minus sign from AppendCustomNumber.
std::size_t FindSection(const std::vector<std::string_view>& sections, std::size_t wanted) {
  if (wanted < sections.size() && !sections[wanted].empty()) return wanted;
  return 0;
}

// Positions count digit placeholders, not characters. "#,#00.0#" gives digitCount 6, decimalPos 4,
// firstDigit 2 and lastDigit 5, which means at least 4 - 2 = 2 integer digits and 5 - 4 = 1
// fraction digit.
struct SectionShape {
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = INT_MAX;
  int lastDigit = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;
};

SectionShape Analyze(std::string_view section) {
  SectionShape s;
  int thousandPos = -1;
  int thousandCount = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
        ++s.digitCount;
        break;
      case '0':
        if (s.firstDigit == INT_MAX) s.firstDigit = s.digitCount;
        ++s.digitCount;
        s.lastDigit = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        // A comma counts only after a placeholder and before the point, and its meaning depends on
        // what follows. With another placeholder after it, it asks for grouping; directly before
        // the point or at the end of the placeholders, each comma divides by 1000. "#,0,," does
        // both: 1234567890 is divided by a million, rounded and printed as 1,235 with a comma as
        // group separator.
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == s.digitCount) {
              ++thousandCount;
              break;
            }
            s.thousandSeps = true;
          }
          thousandPos = s.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        // Multiplies by 100 by moving the point. The sign itself is written later as an ordinary
        // character, so 0.25 with "0%" prints 25%.
        s.scaleAdjust += 2;
        break;
      case '\\':
        ++i;
        break;
      case '\'':
      case '"':
        i = section.find(c, i + 1);
        break;
      default:
        break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == s.decimalPos) {
      s.scaleAdjust -= thousandCount * 3;
    } else {
      s.thousandSeps = true;
    }
  }
  return s;
}

void AppendCustomNumber(std::string& out, Digits number, std::string_view format, const Culture& culture) {
  std::vector<std::string_view> sections = SplitSections(format);
  std::size_t sectionIndex = FindSection(sections, number.IsZero() ? 2 : (number.negative ? 1 : 0));
  SectionShape shape;
  Digits d;
  // Rounding can turn a nonzero value into zero, which then belongs to the zero section. With
  // "0.0;(0.0);zero", -0.01 starts in section 1, rounds to zero there and ends up printing "zero".
  // The zero section is the same on each pass, so at most one switch happens.
  for (;;) {
    shape = Analyze(sections[sectionIndex]);
    // Starts again from the unscaled number, because the new section may have another scale and
    // another count of decimals.
    d = number;
    if (!d.IsZero()) d.point += shape.scaleAdjust;
    d.RoundToDecimals(shape.digitCount - shape.decimalPos);
    if (d.IsZero()) {
      std::size_t zeroSection = FindSection(sections, 2);
      if (zeroSection != sectionIndex) {
        sectionIndex = zeroSection;
        continue;
      }
    }
    break;
  }
  std::string_view section = sections[sectionIndex];
  int decimals = shape.digitCount - shape.decimalPos;
  int mandatoryInt = shape.firstDigit < shape.decimalPos ? shape.decimalPos - shape.firstDigit : 0;
  int mandatoryFrac = shape.lastDigit > shape.decimalPos ? shape.lastDigit - shape.decimalPos : 0;

  std::string integer = d.IntegerPart();
  if (static_cast<int>(integer.size()) < mandatoryInt) integer.insert(0, mandatoryInt - integer.size(), '0');
  // Trailing zeros are dropped down to the last '0' placeholder: 1.5 in "0.0#" yields the fraction
  // "50", which is cut to "5", while "0.00" keeps both digits.
  std::string fraction = d.FractionPart(decimals);
  while (static_cast<int>(fraction.size()) > mandatoryFrac && fraction.back() == '0') fraction.pop_back();

  // Only the first section gets an automatic sign. A separate negative section supplies its own
  // marking, such as the brackets in "(0.0)".
  if (sectionIndex == 0 && number.negative && !d.IsZero()) out.push_back('-');
  int length = static_cast<int>(integer.size());
  auto emitDigit = [&](int position) {  // position counted from the right, 0 = units
    out.push_back(integer[length - 1 - position]);
    if (shape.thousandSeps && position > 0 && position % 3 == 0) out += culture.groupSeparator;
  };
  int placeholder = 0;
  int fractionIndex = 0;
  bool inFraction = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
      case '0':
        if (!inFraction) {
          if (placeholder == 0) {
            // Integer digits that exceed the placeholders go out at the first placeholder, so none
            // are lost. 12345 with "0" writes positions 4 to 1 here and the units digit just
            // below.
            for (int p = length - 1; p >= shape.decimalPos; --p) emitDigit(p);
          }
          int position = shape.decimalPos - 1 - placeholder;
          // A position the number does not reach is skipped: 7 in "###" prints "7". In "000" the
          // integer part was already padded to "007", so each position exists.
          if (position < length) emitDigit(position);
          ++placeholder;
        } else {
          if (fractionIndex < static_cast<int>(fraction.size())) out.push_back(fraction[fractionIndex]);
          ++fractionIndex;
        }
        break;
      case '.':
        if (!inFraction) {
          if (placeholder == 0) {
            // No placeholder stood before the point, so the whole integer part is written here:
            // 12.5 with ".00" prints 12.50.
            for (int p = length - 1; p >= 0; --p) emitDigit(p);
          }
          inFraction = true;
          // The separator depends on the fraction left after trimming, so 3 with "0.##" prints "3"
          // without a dangling point.
          if (!fraction.empty()) out += culture.decimalSeparator;
        }
        break;
      case ',':
        break;
      case '\\':
        if (i + 1 < section.size()) out.push_back(section[++i]);
        break;
      case '\'':
      case '"': {
        std::size_t close = section.find(c, i + 1);
        out.append(section.substr(i + 1, close - i - 1));
        i = close;
        break;
      }
      default:
        out.push_back(c);
        break;
    }
  }
}

void AppendNumber(std::string& out, const Number& n, std::string_view itemFormat, const Culture& culture) {
  bool floating = n.kind == NumberKind::Double || n.kind == NumberKind::Float;
  // Returns before the item format is parsed, so NaN and the infinities print the same under each
  // format, even an unknown one.
  if (floating && !std::isfinite(n.binary)) {
    AppendNonFinite(out, n.binary);
    return;
  }
  auto shortest = [&] {
    return n.kind == NumberKind::Float ? Digits::FromFloatShortest(n.binary32)
                                       : Digits::FromDoubleShortest(n.binary);
  };
  Standard standard;
  if (itemFormat.empty()) {
    if (floating) {
      Digits d = shortest();
      int precision = n.kind == NumberKind::Float ? FLOAT_CUSTOM_PRECISION : DOUBLE_CUSTOM_PRECISION;
      // Shortest digits can outnumber the usual precision, and the larger limit keeps such
      // integral values out of exponent form: the double 1234567890123456 has 16 digits and point
      // 16, and is written in full.
      AppendGeneral(out, d, std::max(precision, static_cast<int>(d.digits.size())), culture);
    } else if (n.kind == NumberKind::Integer) {
      AppendFixed(out, n.exact, 0, false, false, culture);
    } else {
      Fail("internal: decimal default form");
    }
    return;
  }
  if (!ParseStandard(itemFormat, standard)) {
    Digits d = n.exact;
    if (n.kind == NumberKind::Double) d.RoundToDigitCount(DOUBLE_CUSTOM_PRECISION);
    if (n.kind == NumberKind::Float) d.RoundToDigitCount(FLOAT_CUSTOM_PRECISION);
    AppendCustomNumber(out, d, itemFormat, culture);
    return;
  }
  switch (standard.letter) {
    case 'D': {
      if (n.kind != NumberKind::Integer)
        Fail("format \"" + std::string(itemFormat) + "\" is for integers only");
      if (n.exact.negative && !n.exact.IsZero()) out.push_back('-');
      std::string digits = n.exact.IntegerPart();
      if (digits.empty()) digits = "0";
      // The precision is a minimum digit count that leaves out the sign: -42 with "D5" prints
      // -00042.
      if (static_cast<int>(digits.size()) < standard.precision)
        out.append(standard.precision - digits.size(), '0');
      out += digits;
      return;
    }
    case 'F':
    case 'N':
      AppendFixed(out, n.exact, standard.precision < 0 ? 2 : standard.precision, standard.letter == 'N',
                  floating, culture);
      return;
    case 'G':
    case 'R': {
      if (standard.letter == 'R' && !floating) Fail("format \"R\" is for floating-point numbers only");
      // Only a positive precision rounds; "G" and "G0" go on to the branches below. 1234.5 with
      // "G3" becomes the digits 123 with point 4, which is above the limit of 3, and prints as
      // 1.23E+03.
      if (standard.letter == 'G' && standard.precision > 0) {
        Digits d = n.exact;
        d.RoundToDigitCount(standard.precision);
        AppendGeneral(out, d, standard.precision, culture);
      } else if (floating) {
        // The empty format selects the shortest form and returns from there, so this call goes
        // only one level deep.
        AppendNumber(out, n, {}, culture);
      } else {
        Digits d = n.exact;
        // 64-bit integers have at most 20 digits, so a limit of 29 keeps them out of exponent
        // form. A small decimal still uses it: 0.00001 prints as 1E-05.
        AppendGeneral(out, d, std::max(29, static_cast<int>(d.digits.size())), culture);
      }
      return;
    }
    default:
      Fail("unknown number format \"" + std::string(itemFormat) + "\"");
  }
}

// ---- dates and time spans ----

int RepeatCount(std::string_view format, std::size_t i) {
  std::size_t j = i;
  while (j < format.size() && format[j] == format[i]) ++j;
  return static_cast<int>(j - i);
}

// Leaves `i` on the closing quote, so callers set their run length to 0 and let the loop step past
// it. A backslash inside the quotes makes the next character literal: 'o\'clock' prints o'clock.
// Quotes in number formats do not work that way.
void AppendQuoted(std::string& out, std::string_view format, std::size_t& i) {
  char quote = format[i];
  std::size_t close = i + 1;
  while (close < format.size() && format[close] != quote) {
    if (format[close] == '\\' && close + 1 < format.size()) ++close;
    ++close;
  }
  if (close >= format.size()) Fail("unterminated quote in format \"" + std::string(format) + "\"");
  for (std::size_t k = i + 1; k < close; ++k) {
    if (format[k] == '\\' && k + 1 < close) ++k;
    out.push_back(format[k]);
  }
  i = close;
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
  // Whole minutes, cut toward zero. An offset of minus 90 minutes prints as -1, -01 or -01:30 for
  // a count of 1, 2 or 3.
  int64_t minutes = offset.ticks / TimeSpan::TICKS_PER_MINUTE;
  out.push_back(minutes < 0 ? '-' : '+');
  if (minutes < 0) minutes = -minutes;
  AppendPadded(out, static_cast<uint64_t>(minutes / 60), count == 1 ? 1 : 2);
  if (count >= 3) {
    out.push_back(':');
    AppendPadded(out, static_cast<uint64_t>(minutes % 60), 2);
  }
}

struct DateValue {
  DateTime time;
  bool hasOffset = false;  // a DateTimeOffset
  TimeSpan offset;
};

TimeSpan OffsetOf(const DateValue& v) {
  if (v.hasOffset) return v.offset;
  if (v.time.kind == DateTimeKind::Utc) return TimeSpan::Zero;
  // A time that is not Utc is taken as local, whatever its kind says. The zone is asked with the
  // resulting UTC time, hence the conversion first.
  return LocalTimeZone::UtcOffset(DateTime::SpecifyKind(v.time, DateTimeKind::Local).ToUniversalTime());
}

void AppendFraction(std::string& out, int64_t fractionTicks, int count, bool trim) {
  if (count > 7) Fail("too many fraction digits in a date or time format");
  uint64_t value = static_cast<uint64_t>(fractionTicks);
  // Surplus digits are cut, not rounded: 1999999 ticks with count 1 give "1". The padding then
  // restores leading zeros, so 50000 ticks with count 3 give 5 and print as "005".
  for (int k = count; k < 7; ++k) value /= 10;
  std::string digits;
  AppendPadded(digits, value, count);
  if (trim) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) {
      if (!out.empty() && out.back() == '.') out.pop_back();
      return;
    }
  }
  out += digits;
}

void AppendCustomDate(std::string& out, const DateValue& v, std::string_view format, const Culture& culture) {
  const DateTime& t = v.time;
  int year = t.year();
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // `n` is both the run length and the number of characters the case uses up. Cases that handle
    // a single character reset it to 1, two-character escapes set it to 2, and quotes set it to 0
    // because AppendQuoted has already moved `i`.
    int n = RepeatCount(format, i);
    switch (c) {
      case 'd':
        if (n <= 2) {
          AppendPadded(out, static_cast<uint64_t>(t.day()), n);
        } else {
          const auto& names = n == 3 ? culture.abbreviatedDayNames : culture.dayNames;
          out += names[static_cast<int>(t.DayOfWeek())];
        }
        break;
      case 'M':
        if (n <= 2) {
          AppendPadded(out, static_cast<uint64_t>(t.month()), n);
        } else {
          const auto& names = n == 3 ? culture.abbreviatedMonthNames : culture.monthNames;
          out += names[t.month() - 1];
        }
        break;
      case 'y':
        if (n <= 2) {
          AppendPadded(out, static_cast<uint64_t>(year % 100), n);
        } else {
          AppendPadded(out, static_cast<uint64_t>(year), n);
        }
        break;
      case 'h': {
        // The 12-hour clock has no hour 0, so both midnight and noon show as 12.
        int h = t.hour() % 12;
        AppendPadded(out, static_cast<uint64_t>(h == 0 ? 12 : h), std::min(n, 2));
        break;
      }
      case 'H':
        AppendPadded(out, static_cast<uint64_t>(t.hour()), std::min(n, 2));
        break;
      case 'm':
        AppendPadded(out, static_cast<uint64_t>(t.minute()), std::min(n, 2));
        break;
      case 's':
        AppendPadded(out, static_cast<uint64_t>(t.second()), std::min(n, 2));
        break;
      case 'f':
      case 'F':
        AppendFraction(out, t.ticks % TimeSpan::TICKS_PER_SECOND, n, c == 'F');
        break;
      case 't': {
        const std::string& designator = t.hour() < 12 ? culture.amDesignator : culture.pmDesignator;
        out += n == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      case 'g':
        out += "A.D.";
        break;
      case 'z':
        AppendOffset(out, OffsetOf(v), n);
        break;
      case 'K':
        // Unlike 'z', which always prints an offset, this depends on the value: "+02:00" style for
        // a local time or one with its own offset, "Z" for Utc, and nothing for other kinds.
        if (v.hasOffset || t.kind == DateTimeKind::Local) {
          AppendOffset(out, OffsetOf(v), 3);
        } else if (t.kind == DateTimeKind::Utc) {
          out.push_back('Z');
        }
        n = 1;
        break;
      case ':':
        out += culture.timeSeparator;
        n = 1;
        break;
      case '/':
        out += culture.dateSeparator;
        n = 1;
        break;
      case '\'':
      case '"':
        AppendQuoted(out, format, i);
        n = 0;
        break;
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') Fail("invalid '%' in date format");
        // Lets a lone specifier be used as a custom format: "d" means the short date, "%d" the day
        // number. Just one character is passed on, and it cannot be another '%', so the recursion
        // stops one level down.
        AppendCustomDate(out, v, format.substr(i + 1, 1), culture);
        n = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) Fail("date format ends with '\\'");
        out.push_back(format[i + 1]);
        n = 2;
        break;
      default:
        out.push_back(c);
        n = 1;
        break;
    }
    if (n > 0) i += n - 1;
  }
}

void AppendDate(std::string& out, DateValue v, std::string_view itemFormat, const Culture& culture) {
  if (itemFormat.empty()) {
    // The joined pattern is a temporary that lives until the end of this statement.
    // AppendCustomDate may read its view during the call but must not keep it.
    AppendCustomDate(out, v, culture.shortDatePattern + " " + culture.longTimePattern, culture);
    if (v.hasOffset) AppendCustomDate(out, v, " zzz", culture);
    return;
  }
  if (itemFormat.size() > 1) {
    AppendCustomDate(out, v, itemFormat, culture);
    return;
  }
  // The formats 's', 'o', 'u' and 'r' have to read the same under each culture, so day and month
  // names must not come from the caller's culture. Their separators are quoted for the same
  // reason.
  const Culture& invariant = Culture::Invariant();
  auto toUtc = [&] {
    if (v.hasOffset) {
      // 12:00 at +02:00 becomes 10:00 with offset zero. `v` is AppendDate's own copy, so the
      // caller's value stays as it was. A plain DateTime is not converted.
      v.time = DateTime{v.time.ticks - v.offset.ticks, DateTimeKind::Utc};
      v.offset = TimeSpan::Zero;
    }
  };
  switch (itemFormat[0]) {
    case 'd':
      return AppendCustomDate(out, v, culture.shortDatePattern, culture);
    case 'D':
      return AppendCustomDate(out, v, culture.longDatePattern, culture);
    case 'f':
      return AppendCustomDate(out, v, culture.longDatePattern + " " + culture.shortTimePattern, culture);
    case 'F':
      return AppendCustomDate(out, v, culture.fullDateTimePattern, culture);
    case 'g':
      return AppendCustomDate(out, v, culture.shortDatePattern + " " + culture.shortTimePattern, culture);
    case 'G':
      return AppendCustomDate(out, v, culture.shortDatePattern + " " + culture.longTimePattern, culture);
    case 'm':
    case 'M':
      return AppendCustomDate(out, v, culture.monthDayPattern, culture);
    case 'y':
    case 'Y':
      return AppendCustomDate(out, v, culture.yearMonthPattern, culture);
    case 't':
      return AppendCustomDate(out, v, culture.shortTimePattern, culture);
    case 'T':
      return AppendCustomDate(out, v, culture.longTimePattern, culture);
    case 's':
      return AppendCustomDate(out, v, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", invariant);
    case 'o':
    case 'O':
      return AppendCustomDate(out, v, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", invariant);
    case 'u':
      toUtc();
      return AppendCustomDate(out, v, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", invariant);
    case 'r':
    case 'R':
      toUtc();
      return AppendCustomDate(out, v, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", invariant);
    default:
      Fail("unknown date format \"" + std::string(itemFormat) + "\"");
  }
}

// The parts are magnitudes, and only `negative` carries the sign. AppendSpan writes it for the
// one-letter formats; AppendCustomSpan does not read it, so minus 90 minutes with "h\:mm" prints
// 1:30.
struct SpanParts {
  bool negative;
  uint64_t days;
  int hours;
  int minutes;
  int seconds;
  int64_t fraction;  // ticks within the second
};

SpanParts Split(TimeSpan span) {
  // Negated as unsigned because the smallest int64_t has no positive counterpart and negating it
  // directly would overflow; this way it gives 2^63.
  uint64_t magnitude =
      span.ticks < 0 ? 0 - static_cast<uint64_t>(span.ticks) : static_cast<uint64_t>(span.ticks);
  SpanParts p{};
  p.negative = span.ticks < 0;
  p.days = magnitude / TimeSpan::TICKS_PER_DAY;
  p.hours = static_cast<int>(magnitude / TimeSpan::TICKS_PER_HOUR % 24);
  p.minutes = static_cast<int>(magnitude / TimeSpan::TICKS_PER_MINUTE % 60);
  p.seconds = static_cast<int>(magnitude / TimeSpan::TICKS_PER_SECOND % 60);
  p.fraction = static_cast<int64_t>(magnitude % TimeSpan::TICKS_PER_SECOND);
  return p;
}

void AppendCustomSpan(std::string& out, const SpanParts& p, std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    int n = RepeatCount(format, i);
    auto limit = [&](int max) {
      if (n > max)
        Fail("too many '" + std::string(1, c) + "' in time span format \"" + std::string(format) + "\"");
    };
    switch (c) {
      case 'd':
        limit(8);
        AppendPadded(out, p.days, n);
        break;
      case 'h':
        limit(2);
        AppendPadded(out, static_cast<uint64_t>(p.hours), n);
        break;
      case 'm':
        limit(2);
        AppendPadded(out, static_cast<uint64_t>(p.minutes), n);
        break;
      case 's':
        limit(2);
        AppendPadded(out, static_cast<uint64_t>(p.seconds), n);
        break;
      case 'f':
      case 'F':
        limit(7);
        AppendFraction(out, p.fraction, n, c == 'F');
        break;
      case '\'':
      case '"':
        AppendQuoted(out, format, i);
        n = 0;
        break;
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') Fail("invalid '%' in time span format");
        AppendCustomSpan(out, p, format.substr(i + 1, 1));
        n = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) Fail("time span format ends with '\\'");
        out.push_back(format[i + 1]);
        n = 2;
        break;
      default:
        // Stricter than the date formats, which copy unknown characters through. Even a colon or a
        // space has to be quoted or escaped here, which is why the built-in patterns below contain
        // "\\:".
        Fail("character '" + std::string(1, c) + "' must be quoted or escaped in time span format \"" +
             std::string(format) + "\"");
    }
    if (n > 0) i += n - 1;
  }
}

void AppendSpan(std::string& out, TimeSpan span, std::string_view itemFormat, const Culture& culture) {
  SpanParts p = Split(span);
  // 0 marks a custom format, which needs at least two characters. A single character is always a
  // standard letter, so the hours alone are written "%h".
  char letter = itemFormat.empty() ? 'c' : (itemFormat.size() == 1 ? itemFormat[0] : 0);
  if (letter == 0) {
    AppendCustomSpan(out, p, itemFormat);
    return;
  }
  if (p.negative) out.push_back('-');
  // One day, 2:03:04 and a half second gives "1.02:03:04.5000000" with 'c', "1:2:03:04.5" with 'g'
  // and "1:02:03:04.5000000" with 'G', given a point as decimal separator. 'c' always uses the
  // point, while 'g' and 'G' take the separator from the culture.
  switch (letter) {
    case 'c':
    case 't':
    case 'T':
      if (p.days > 0) {
        AppendPadded(out, p.days, 1);
        out.push_back('.');
      }
      AppendCustomSpan(out, p, "hh\\:mm\\:ss");
      if (p.fraction != 0) {
        out.push_back('.');
        AppendFraction(out, p.fraction, 7, false);
      }
      return;
    case 'g':
      if (p.days > 0) {
        AppendPadded(out, p.days, 1);
        out.push_back(':');
      }
      AppendCustomSpan(out, p, "h\\:mm\\:ss");
      if (p.fraction != 0) {
        out += culture.decimalSeparator;
        AppendFraction(out, p.fraction, 7, true);
      }
      return;
    case 'G':
      AppendPadded(out, p.days, 1);
      out.push_back(':');
      AppendCustomSpan(out, p, "hh\\:mm\\:ss");
      out += culture.decimalSeparator;
      AppendFraction(out, p.fraction, 7, false);
      return;
    default:
      Fail("unknown time span format \"" + std::string(itemFormat) + "\"");
  }
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view itemFormat,
                 const Culture& culture) {
  arg.AppendTo(out, itemFormat, culture);
}

}  // namespace

FormatError::FormatError(const std::string& problem, std::string_view formatText)
    : std::logic_error(problem + " in format \"" + std::string(formatText) + "\""), formatText_(formatText) {}

void FormatArg::AppendTo(std::string& out, std::string_view itemFormat, const Culture& culture) const {
  switch (kind_) {
    case Kind::Signed:
      return AppendNumber(out, Number{NumberKind::Integer, Digits::FromInt(signed_)}, itemFormat, culture);
    case Kind::Unsigned:
      return AppendNumber(out, Number{NumberKind::Integer, Digits::FromMagnitude(unsigned_, false)},
                          itemFormat, culture);
    case Kind::Double: {
      Number n{NumberKind::Double, {}, double_};
      if (std::isfinite(double_)) n.exact = Digits::FromDoubleExact(double_);
      return AppendNumber(out, n, itemFormat, culture);
    }
    case Kind::Float: {
      Number n{NumberKind::Float, {}, static_cast<double>(float_), float_};
      // Widening a float to double is exact, so these are the digits of the float itself: 0.1f
      // begins 0.10000000149. AppendNumber cuts them to seven digits for custom formats.
      if (std::isfinite(float_)) n.exact = Digits::FromDoubleExact(float_);
      return AppendNumber(out, n, itemFormat, culture);
    }
    case Kind::Decimal: {
      if (itemFormat.empty()) {
        std::string text = decimal_.ToString();
        if (culture.decimalSeparator != ".") {
          auto dot = text.find('.');
          if (dot != std::string::npos) text.replace(dot, 1, culture.decimalSeparator);
        }
        out += text;
        return;
      }
      Digits d;
      int64_t m = decimal_.mantissa();
      d = Digits::FromInt(m);
      // The mantissa is an integer, so the scale only moves the point: 12345 with scale 2 goes
      // from point 5 to point 3, which is 123.45.
      d.point -= decimal_.scale();
      return AppendNumber(out, Number{NumberKind::Decimal, d}, itemFormat, culture);
    }
    case Kind::Bool:
      // Bool, Char and String values do not look at the item format, so an invalid one raises no
      // error for them.
      out += bool_ ? "True" : "False";
      return;
    case Kind::Char:
      out.push_back(char_);
      return;
    case Kind::String:
      out.append(string_);
      return;
    case Kind::DateTime:
      return AppendDate(out, DateValue{dateTime_, false, {}}, itemFormat, culture);
    case Kind::DateTimeOffset:
      return AppendDate(out, DateValue{dateTime_, true, timeSpan_}, itemFormat, culture);
    case Kind::TimeSpan:
      return AppendSpan(out, timeSpan_, itemFormat, culture);
  }
}

std::string FormatValue(const FormatArg& value, std::string_view itemFormat, const Culture& culture) {
  std::string out;
  try {
    AppendValue(out, value, itemFormat, culture);
  } catch (const ItemFormatError& e) {
    // The item format is the only format text known here, so the message quotes that; FormatArgs
    // quotes the whole text instead.
    throw FormatError(e.problem, itemFormat);
  }
  return out;
}

std::string FormatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  auto fail = [&](const std::string& problem) { throw FormatError(problem, format); };
  auto skipSpaces = [&] {
    while (i < format.size() && format[i] == ' ') ++i;
  };
  auto readNumber = [&](const char* what) {
    if (i >= format.size() || format[i] < '0' || format[i] > '9') fail(std::string("missing ") + what);
    int value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      value = value * 10 + (format[i] - '0');
      if (value >= MAX_INDEX_OR_WIDTH) fail(std::string(what) + " too large");
      ++i;
    }
    return value;
  };
  while (i < format.size()) {
    char c = format[i];
    // Doubled braces stand for one literal brace and are tested before an item is opened or
    // reported as unmatched. "{{{0}}}" with 5 prints {5}: the first pair gives '{', the item
    // closes at the first '}', and the last pair gives '}'.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      fail("unmatched '}' at " + std::to_string(i));
    }
    if (c != '{') {
      std::size_t next = format.find_first_of("{}", i);
      if (next == std::string_view::npos) next = format.size();
      out.append(format.substr(i, next - i));
      i = next;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    ++i;
    // The index must directly follow the brace, so "{ 0}" fails. Spaces are accepted after the
    // index, after the comma and after the width, as in "{0 , 8 :F2}".
    int index = readNumber("argument index");
    skipSpaces();
    int width = 0;
    bool leftAlign = false;
    if (i < format.size() && format[i] == ',') {
      ++i;
      skipSpaces();
      if (i < format.size() && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      width = readNumber("alignment");
      skipSpaces();
    }
    std::string_view itemFormat;
    if (i < format.size() && format[i] == ':') {
      std::size_t start = ++i;
      // The first '}' ends the item, even between quotes, so an item format cannot contain a
      // brace.
      while (i < format.size() && format[i] != '}') {
        if (format[i] == '{') fail("'{' inside a format item");
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}') fail("format item not closed");
    ++i;
    if (index >= static_cast<int>(args.size())) {
      fail("argument index " + std::to_string(index) + " beyond the " + std::to_string(args.size()) +
           " argument(s)");
    }
    std::size_t start = out.size();
    try {
      AppendValue(out, args[index], itemFormat, culture);
    } catch (const ItemFormatError& e) {
      fail(e.problem);
    }
    // Width counts characters, not bytes.
    std::size_t written = 0;
    for (std::size_t k = start; k < out.size(); ++k) {
      // In UTF-8 the bytes after the first one of a character have the top bits 10. Skipping them
      // counts "é", two bytes long, as one, so it gets four spaces at width 5.
      if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80) ++written;
    }
    if (static_cast<int>(written) < width) {
      std::size_t pad = width - written;
      if (leftAlign) {
        out.append(pad, ' ');
      } else {
        // A positive width aligns to the right, so the spaces go in front of the text just
        // written, not at the end of the output.
        out.insert(start, pad, ' ');
      }
    }
  }
  return out;
}

}  // namespace platform
