#pragma once
// Texts of a few keys in every language, as one JSON export: {"streamSets": [{"languageKey": "English",
// "entries": [{"locaKey": ..., "locaVal": ...}]}]}.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_record.h"
#include "ui/localization/languages.h"

namespace hollin {

struct LocalizedStreamData {
  struct Entry {
    std::string locaKey;
    std::string locaVal;
    PLATFORM_RECORD(Entry, locaKey, locaVal)
  };
  struct StreamSet {
    std::string languageKey;
    std::vector<Entry> entries;
    PLATFORM_RECORD(StreamSet, languageKey, entries)
  };

  std::vector<StreamSet> streamSets;
  PLATFORM_RECORD(LocalizedStreamData, streamSets)

  // The value of the key (compared exactly) in the language's set. A missing set or entry throws
  // std::out_of_range naming both.
  const std::string& GetLocalized(std::string_view key, Languages language) const;
};

}  // namespace hollin
