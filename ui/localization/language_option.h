#pragma once
// One language of the language setup, as the designers list it.

#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/json_record.h"
#include "ui/localization/languages.h"

namespace hollin {

struct LanguageOption {
  Languages language = Languages::English;
  // Handed to the support desk as its locale.
  platform::SystemLanguage systemLanguage = platform::SystemLanguage::English;
  // Key of the language's own name in the language list.
  std::string languageLocalisation;
  // Only enabled options are chosen from the device locale or listed.
  bool isEnabled = false;
  // For the iOS property list; nothing reads it at run time.
  std::string iosPlistCode;
  // Compared with the language part of the device locale ("pt" of "pt_BR").
  std::string languageIso;
  // Regions whose devices prefer this option over others of the same languageIso.
  std::vector<std::string> regionIso;

  PLATFORM_RECORD(LanguageOption, language, systemLanguage, languageLocalisation, isEnabled, iosPlistCode,
                  languageIso, regionIso)
};

}  // namespace hollin
