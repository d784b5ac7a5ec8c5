#pragma once
// One language's table: the key/value entries in authoring order, as the table resource stores them
// (Localization/<Languages member>.json, {"localization": [{"key": ..., "value": ...}, ...]}).
//
// Lookups go through a dictionary of the lower-cased keys, built on first use, so keys match without
// regard to case. Corrections write into the dictionary only; the stored entries never change at run
// time. Two entries whose keys are equal once lower-cased: the first is kept and the second logged.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/configs/string_string_pair.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"
#include "ui/localization/language_diff_data.h"

namespace hollin {

class LanguageData : public platform::ScriptableObject {
 public:
  std::vector<StringStringPair> localization;
  PLATFORM_RECORD(LanguageData, localization)

  // The value, or "" when the key is absent.
  std::string Get(std::string_view key) const;
  // Whether the key is present, whatever its value (an empty value counts).
  bool ContainsKey(std::string_view key) const;
  // Sets each corrected key's text, adding it when absent; nothing is removed.
  void ApplyDiff(const LanguageDiffData& diff);

 private:
  const std::unordered_map<std::string, std::string>& Dictionary() const;

  mutable bool built_ = false;
  mutable std::unordered_map<std::string, std::string> dictionary_;
};

}  // namespace hollin
