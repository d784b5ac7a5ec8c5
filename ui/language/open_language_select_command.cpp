/*
 * Builds the language list, fills it from the settings view's language setup and hands it to a
 * generic popup. The constructor captures the controller and the stored language, and Execute uses
 * both. The callbacks hold a raw controller pointer and compare it with the live one before using
 * it.
 */
#include "ui/language/open_language_select_command.h"

#include <string>

#include "platform/engine/enum_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/prefab.h"
#include "ui/language/language_select_view.h"
#include "ui/language/language_toggle_view.h"
#include "ui/localization/language_setup.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/settings/game_settings_scene_controller.h"

namespace hollin {

OpenLanguageSelectCommand::OpenLanguageSelectCommand() : controller_(GameSettingsSceneController::Get()) {
  const std::string stored = platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY);
  if (auto language = platform::EnumParse<Languages>(stored)) currentLanguage_ = *language;
}

void OpenLanguageSelectCommand::Execute() {
  // Without a settings view or list template no popup opens. A missing language setup is milder:
  // the popup still opens, with an empty list.
  GameSettingsSceneView* view = controller_ != nullptr ? controller_->View() : nullptr;
  if (view == nullptr || view->languageSelectViewTemplate == nullptr) return;
  platform::GameObject* list = platform::Object::Instantiate(*view->languageSelectViewTemplate);
  LanguageSelectView* select = list != nullptr ? list->GetComponent<LanguageSelectView>() : nullptr;
  if (select == nullptr) return;
  GameSettingsSceneController* controller = controller_;
  if (view->languageSetup != nullptr) {
    for (const LanguageOption& option : view->languageSetup->Languages()) {
      if (!option.isEnabled) continue;
      LanguageToggleView* entry =
          select->AddLanguage(option.language, option.languageLocalisation, [controller](Languages language) {
            // The list can outlive a reload of the settings screen.
            if (GameSettingsSceneController::Get() == controller) controller->OnLanguageSelected(language);
          });
      // An empty optional equals no language, so with nothing stored every entry stays off. Toggle
      // uses the notifying setter, and AddLanguage has already attached the handler, so this can
      // report the stored language to the controller.
      if (entry != nullptr && currentLanguage_ == option.language) entry->Toggle(true);
    }
  }

  GenericPopupConfig config;
  LocalizationService* localization = LocalizationService::TryGet();
  // Without a localization service the title shows the raw key.
  config.titleText = localization != nullptr ? localization->GetLocalizedText(TITLE_KEY) : TITLE_KEY;
  config.closeAction = [controller] {
    // The pointer is compared before it is used, so closing after the settings controller has gone
    // or been replaced does nothing.
    if (GameSettingsSceneController::Get() == controller) controller->ReInitSettings();
  };
  config.useCloseButton = true;
  config.useBackgroundCloseButton = true;
  config.useCloseActionForBackgroundCloseButton = true;
  // The list is already a live object with its entries and handlers, so it goes in as an instance,
  // not as a template to copy.
  config.useExtraContentAsInstance = true;
  config.extraContentTemplate = list;
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

}  // namespace hollin
