/*
 * Answers lookups from a dictionary that Dictionary() builds on the first call of any method.
 * Reads and corrections lower-case their keys in the same way, so a text corrected under "Play" is
 * found under "PLAY".
 */
#include "ui/localization/language_data.h"

#include <cstddef>

#include "frame/log/log.h"
#include "platform/engine/text/strings.h"

namespace hollin {

std::string LanguageData::Get(std::string_view key) const {
  const auto& dictionary = Dictionary();
  auto found = dictionary.find(platform::ToLowerInvariant(key));
  return found == dictionary.end() ? std::string() : found->second;
}

bool LanguageData::ContainsKey(std::string_view key) const {
  return Dictionary().count(platform::ToLowerInvariant(key)) > 0;
}

void LanguageData::ApplyDiff(const LanguageDiffData& diff) {
  // Forces the build before writing. Otherwise the later build would find corrected keys already
  // present and log stored entries as duplicates.
  Dictionary();
  for (const auto& [key, text] : diff.Changes) dictionary_[platform::ToLowerInvariant(key)] = text;
}

const std::unordered_map<std::string, std::string>& LanguageData::Dictionary() const {
  if (built_) return dictionary_;
  built_ = true;
  dictionary_.reserve(localization.size());
  for (std::size_t index = 0; index < localization.size(); ++index) {
    const StringStringPair& entry = localization[index];
    // try_emplace leaves an existing entry alone: "Play" at index 0 and "PLAY" at index 1 keep the
    // value of index 0, and index 1 is logged.
    auto [at, added] = dictionary_.try_emplace(platform::ToLowerInvariant(entry.key), entry.value);
    if (added) continue;
    // Rare, so the first holder of the key is looked for only to name it.
    std::size_t first = 0;
    while (platform::ToLowerInvariant(localization[first].key) != at->first) ++first;
    Log::Error(
        "Language table {0}: localization[{1}].key \"{2}\" is the key of localization[{3}] once "
        "letter case is ignored; the first entry is kept",
        name(), index, entry.key, first);
  }
  return dictionary_;
}

}  // namespace hollin
