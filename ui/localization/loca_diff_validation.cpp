/*
 * Sifts a document of text corrections before they reach the language table. Validated refuses an
 * oversized document whole, then tests each entry by length, control characters and placeholders,
 * and copies those that pass into a new set. HighestPlaceholder reads both the new text and the
 * table's text, so the two are compared by the same rules.
 */
#include "ui/localization/loca_diff_validation.h"

#include <string>

#include "frame/log/log.h"
#include "platform/engine/text/strings.h"
#include "ui/localization/language_data.h"

namespace hollin {

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char ch : text) {
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool HasControlCharacter(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

std::optional<int> LocaDiffValidation::HighestPlaceholder(std::string_view text) {
  std::optional<int> highest;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // Skipping the second brace keeps it from opening an item: "{{0}" has no placeholder, while
    // "{{{0}" has index 0 after the literal brace.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    long index = 0;
    // The bound on index keeps it from overflowing: a seventh digit brings it to 9999999 at most,
    // which fits an int.
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && index < 1000000) {
      index = index * 10 + (text[end] - '0');
      ++end;
    }
    // No digits after the brace, or a text that ends before the item closes, is no format item.
    if (end == i + 1 || end >= text.size()) continue;
    if (text[end] != '}' && text[end] != ',' && text[end] != ':') continue;
    if (!highest || index > *highest) highest = static_cast<int>(index);
  }
  return highest;
}

LanguageDiffData LocaDiffValidation::Validated(const LanguageDiffData& diff, const LanguageData& table) {
  LanguageDiffData accepted;
  if (diff.Changes.size() > MAX_ENTRIES_PER_DOCUMENT) {
    Log::Error("The text corrections hold {0} entries, more than {1}; none is applied", diff.Changes.size(),
               MAX_ENTRIES_PER_DOCUMENT);
    return accepted;
  }
  for (const auto& [key, text] : diff.Changes) {
    std::string reason;
    if (CharacterCount(text) > MAX_TEXT_LENGTH) {
      reason = "it is longer than " + std::to_string(MAX_TEXT_LENGTH) + " characters";
    } else if (HasControlCharacter(text)) {
      reason = "it holds a control character";
    } else if (const std::optional<int> highest = HighestPlaceholder(text)) {
      const std::string lowered = platform::ToLowerInvariant(key);
      const bool known = table.ContainsKey(lowered);
      const std::optional<int> allowed = known ? HighestPlaceholder(table.Get(lowered)) : std::nullopt;
      // A table text "{0} of {1}" allows index 1, so "{1}: {0}" passes and "{2}" is refused.
      // Without a table text, or with one that has no placeholder, even "{0}" is refused.
      if (!allowed || *highest > *allowed) {
        reason = known ? "its placeholder {" + std::to_string(*highest) + "} is not in the built-in text"
                       : "a new text may hold no placeholder";
      }
    }
    if (!reason.empty()) {
      Log::Error("The text correction of \"{0}\" is not applied: {1}", key, reason);
      continue;
    }
    accepted.Changes.emplace(key, text);
  }
  return accepted;
}

}  // namespace hollin
