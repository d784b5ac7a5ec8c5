#pragma once
// String helpers over UTF-8 text. Case mapping is the culture-independent one (it never follows the
// device language); ordinal comparisons compare code points, not the player's alphabet.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Simple (one-to-one) case mapping of the Latin, Greek and Cyrillic letters; other characters are
// kept as they are.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

// White space is every Unicode space separator, tab, line and paragraph break.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);

// Negative, zero or positive as a is before, equal to or after b.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool Contains(std::string_view text, std::string_view part);

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, TrimAndRemoveEmpty = 3 };

// Every separator splits, so "a,,b" gives "a", "", "b" unless empty entries are removed.
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
std::string Join(std::string_view separator, const std::vector<std::string_view>& parts);
// Every occurrence, left to right; an empty `from` is a programming error (std::invalid_argument).
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Invalid UTF-8 and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Decoding and encoding of one code point, for code that walks text.
// Reads the code point at text[index] and advances index; invalid bytes read as U+FFFD, one byte each.
char32_t DecodeUtf8(std::string_view text, std::size_t& index);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
