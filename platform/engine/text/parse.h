#pragma once
// Reading numbers, booleans and dates written in the invariant culture (remote values, content,
// debug input). Every reader accepts surrounding white space and returns nullopt for anything else it
// does not recognise, including numbers out of range of the type.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/culture.h"
#include "platform/engine/date_time.h"

namespace platform {

// Optional sign and decimal digits.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
// Optional sign, digits with optional "," groups, optional "." and decimals, optional exponent;
// "Infinity", "-Infinity" and "NaN" in any letter case. Values beyond the type's range read as
// infinities, values too small as zero.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// A date with an optional time and offset, as either
//   ISO 8601: "2024-03-01", "2024-03-01 13:45:10", "2024-03-01T13:45:10.123Z", "...+02:00"
//   the culture's short date: "03/01/2024" (invariant), "3/1/2024 1:45 PM" (en-US), "03/01/2024 13:45:10"
// Two-digit years mean 1950..2049. A text with an offset gives a UTC date-time; without one the kind
// is Unspecified.
std::optional<DateTime> TryParseDateTime(std::string_view text,
                                         const Culture& culture = Culture::Invariant());
// As TryParseDateTime; without an offset in the text, the clock time is taken in the local time zone.
std::optional<DateTimeOffset> TryParseDateTimeOffset(std::string_view text,
                                                     const Culture& culture = Culture::Invariant());

}  // namespace platform
