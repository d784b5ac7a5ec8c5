#pragma once
// The checks a cloud correction passes before it is written over the loaded table: at most
// MAX_TEXT_LENGTH characters, no control characters but the newline, no placeholder index above the
// highest of the built-in text of the same key (a new key: no placeholders), and at most
// MAX_ENTRIES_PER_DOCUMENT entries in one document. A refused entry is logged once with its key; the
// others apply.

#include <cstddef>
#include <optional>
#include <string_view>

#include "ui/localization/language_diff_data.h"

namespace hollin {

class LanguageData;

struct LocaDiffValidation {
  static constexpr std::size_t MAX_TEXT_LENGTH = 4096;
  static constexpr std::size_t MAX_ENTRIES_PER_DOCUMENT = 5000;

  // The highest index of the text's format items ("{1}", "{0:D2}", "{2,-4}"), none without one; "{{"
  // is a literal brace.
  static std::optional<int> HighestPlaceholder(std::string_view text);
  // The entries that may be applied over `table`; the rest are logged.
  static LanguageDiffData Validated(const LanguageDiffData& diff, const LanguageData& table);
};

}  // namespace hollin
