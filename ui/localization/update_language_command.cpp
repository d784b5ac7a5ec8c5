#include "ui/localization/update_language_command.h"

#include <string>

#include "platform/engine/player_prefs.h"
#include "ui/localization/localization_service.h"

namespace hollin {

void UpdateLanguageCommand::Execute() {
  platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY,
                                   std::string(platform::EnumName(language_)));
  LocalizationService& service = LocalizationService::Get();
  service.SetLanguage(language_);
  // A table that did not load fell back to English: keep the language in use, so that the next start
  // does not try the failing one again.
  if (service.SelectedLanguage() != language_) {
    platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY,
                                     std::string(platform::EnumName(service.SelectedLanguage())));
  }
}

}  // namespace hollin
