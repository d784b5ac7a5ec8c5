/*
 * Looks up the configured languages by scanning the list from its start, so the first enabled
 * option wins when a language is listed twice. A disabled option counts as missing, and the two
 * lookups share that rule.
 */
#include "ui/localization/language_setup.h"

namespace hollin {

platform::SystemLanguage LanguageSetup::GetSystemLanguage(hollin::Languages language) const {
  const LanguageOption* option = GetLanguageOptionConfig(language);
  return option != nullptr ? option->systemLanguage : platform::SystemLanguage::English;
}

const LanguageOption* LanguageSetup::GetLanguageOptionConfig(hollin::Languages language) const {
  for (const LanguageOption& option : languages) {
    // The pointer refers into the languages list, so it holds only while that list is unchanged.
    if (option.isEnabled && option.language == language) return &option;
  }
  return nullptr;
}

std::vector<std::string> LanguageSetup::SupportedLanguageIsoCodes() const {
  std::vector<std::string> codes;
  for (const LanguageOption& option : languages) {
    if (option.isEnabled) codes.push_back(option.languageIso);
  }
  return codes;
}

}  // namespace hollin
