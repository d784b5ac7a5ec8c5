#pragma once
// The languages the game offers, in display order; the order also breaks ties when the device locale
// picks the language. A config asset, read-only at run time.

#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"
#include "ui/localization/language_option.h"

namespace hollin {

class LanguageSetup : public platform::ScriptableObject {
 public:
  std::vector<LanguageOption> languages;
  PLATFORM_RECORD(LanguageSetup, languages)

  const std::vector<LanguageOption>& Languages() const { return languages; }
  // The systemLanguage of the language's first enabled option; English when it has none.
  platform::SystemLanguage GetSystemLanguage(hollin::Languages language) const;
  // The language's first enabled option, or null.
  const LanguageOption* GetLanguageOptionConfig(hollin::Languages language) const;
  // The languageIso of every enabled option, in list order.
  std::vector<std::string> SupportedLanguageIsoCodes() const;
};

}  // namespace hollin
