#pragma once
// Composite formatting: Format("{0} of {1:D2}", a, b). Items are {index[,alignment][:format]};
// "{{" and "}}" are literal braces. Numbers and dates follow the given culture, the invariant one by
// default (so "." and no grouping unless a format asks for it).
//   integers  "D2", "F2", "N0", "G", custom "0", "00", "#,0", "0.##"
//   floating  default = shortest text that reads back the same; "F"/"F2"/"N2" round half away from
//             zero on the exact binary value (1.005 is 1.00499... and gives "1.00"); custom formats
//             ("0.##", "#.#") first round to 15 significant digits (7 for float), so 1.005 gives "1.01"
//   Decimal   exact; the default keeps the scale ("4.90")
//   DateTime  "d" "D" "t" "T" "f" "F" "g" "G" (default) "M" "Y" "s" "u" "o" "r", custom
//             "yyyy-MM-dd h:mm:ss", "yyMMddHHmmssffffff", "ddd", "MMMM", "tt", "zzz", quoted literals
//   TimeSpan  "c" (default), "g", "G", custom "dd\:hh\:mm", "hh'h 'mm'm'"; other characters in a
//             custom span format must be quoted or escaped
//   bool      "True"/"False"; strings and chars as they are (the format part is ignored)
// A malformed format string or a format the argument's type does not have throws FormatError: it is a
// programming error, never decided by player data.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/culture.h"
#include "platform/engine/date_time.h"
#include "platform/engine/decimal.h"

namespace platform {

class FormatError : public std::logic_error {
 public:
  FormatError(const std::string& problem, std::string_view formatText);
  const std::string& formatText() const { return formatText_; }

 private:
  std::string formatText_;
};

template <class T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// One argument of Format, viewed without copying; it must outlive the Format call only.
class FormatArg {
 public:
  enum class Kind {
    Signed,
    Unsigned,
    Double,
    Float,
    Bool,
    Char,
    String,
    DateTime,
    DateTimeOffset,
    TimeSpan,
    Decimal
  };

  template <FormatInteger T>
  FormatArg(T value) {  // implicit: arguments convert as they are passed
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
  FormatArg(char value) : kind_(Kind::Char), char_(value) {}
  FormatArg(const char* value) : kind_(Kind::String), string_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::String), string_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::String), string_(value) {}
  FormatArg(DateTime value) : kind_(Kind::DateTime), dateTime_(value) {}
  FormatArg(const DateTimeOffset& value)
      : kind_(Kind::DateTimeOffset), dateTime_(value.dateTime), timeSpan_(value.offset) {}
  FormatArg(TimeSpan value) : kind_(Kind::TimeSpan), timeSpan_(value) {}
  FormatArg(const Decimal& value) : kind_(Kind::Decimal), decimal_(value) {}

  Kind kind() const { return kind_; }
  // Appends the value in the item format ("" for the default form); throws FormatError.
  void AppendTo(std::string& out, std::string_view itemFormat, const Culture& culture) const;

 private:
  Kind kind_;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double double_ = 0;
  float float_ = 0;
  bool bool_ = false;
  char char_ = 0;
  std::string_view string_;
  DateTime dateTime_;
  TimeSpan timeSpan_;
  Decimal decimal_;
};

std::string FormatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
  return FormatArgs(Culture::Invariant(), format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
  const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
  return FormatArgs(culture, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

// One value in one item format, as "{0:<itemFormat>}" would write it.
std::string FormatValue(const FormatArg& value, std::string_view itemFormat = {},
                        const Culture& culture = Culture::Invariant());

}  // namespace platform
