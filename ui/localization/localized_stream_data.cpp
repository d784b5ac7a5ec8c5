/*
 * Finds an exported text by the language's member name, then by key. The returned reference points
 * into streamSets and holds only while that is unchanged.
 */
#include "ui/localization/localized_stream_data.h"

#include <stdexcept>

namespace hollin {

const std::string& LocalizedStreamData::GetLocalized(std::string_view key, Languages language) const {
  const std::string_view languageKey = platform::EnumName(language);
  for (const StreamSet& set : streamSets) {
    if (set.languageKey != languageKey) continue;
    for (const Entry& entry : set.entries) {
      if (entry.locaKey == key) return entry.locaVal;
    }
    // The first set of the language decides; a later set with the same languageKey is not
    // searched.
    throw std::out_of_range("LocalizedStreamData: no entry \"" + std::string(key) + "\" in the set of " +
                            std::string(languageKey));
  }
  throw std::out_of_range("LocalizedStreamData: no set for " + std::string(languageKey));
}

}  // namespace hollin
