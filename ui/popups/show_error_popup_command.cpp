/*
 * Builds the configs of the standard popups from localization keys and opens them directly,
 * without the controller's queue. Each Execute looks its texts up, adds its buttons and runs an
 * OpenGenericPopupCommand on the spot. Only the error popup checks its services beforehand.
 */
#include "ui/popups/show_error_popup_command.h"

#include <utility>

#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

std::string LocalizePopupText(std::string_view key, const std::vector<std::string>& values) {
  if (const LocalizationService* localization = LocalizationService::TryGet())
    return localization->GetLocalizedText(key, values);
  // The values are dropped here: without localization there is no pattern to put them into.
  return std::string(key);
}

namespace {

// Without a postClose the button has no action of its own and merely closes the popup.
GenericPopupConfig::ButtonConfig Button(std::string_view labelKey, PopupButton::Type type,
                                        std::function<void()> postClose = {}) {
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(labelKey);
  button.type = type;
  button.postCloseAction = std::move(postClose);
  return button;
}

}  // namespace

ShowErrorPopupCommand::ShowErrorPopupCommand() : ShowErrorPopupCommand(std::string(MESSAGE_KEY)) {}

ShowErrorPopupCommand::ShowErrorPopupCommand(std::string messageKey)
    : ShowErrorPopupCommand(std::string(TITLE_KEY), std::move(messageKey)) {}

ShowErrorPopupCommand::ShowErrorPopupCommand(std::string titleKey, std::string messageKey)
    : titleKey_(std::move(titleKey)),
      messageKey_(std::move(messageKey)),
      ready_(PopupsSceneController::Get() != nullptr && LocalizationService::Exists()) {
  // Decided once: a command built before the scene or localization exists stays silent even if it
  // is executed after both have appeared.
  if (!ready_) Log::Error(SERVICES_NOT_READY);
}

void ShowErrorPopupCommand::Execute() {
  if (!ready_) return;
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(titleKey_);
  config.contentText = LocalizePopupText(messageKey_);
  config.buttonConfigs.push_back(Button(BUTTON_LABEL_OKAY, PopupButton::Type::Regular));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

// Has no readiness check of its own. Without localization the raw keys are shown; without the
// scene, Open logs the title and returns.
void ShowNoInternetPopupCommand::Execute() {
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(ShowErrorPopupCommand::TITLE_KEY);
  config.contentText = LocalizePopupText(MESSAGE_KEY);
  config.buttonConfigs.push_back(Button(BUTTON_LABEL_OKAY, PopupButton::Type::Regular));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

void ShowQuitGamePopupCommand::Execute() {
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(TITLE_KEY);
  config.contentText = LocalizePopupText(MESSAGE_KEY);
  // Quitting is a post-close action, so it runs only once the popup has closed through confirm.
  // Dismissal needs no action, and being replaced by another popup counts as dismissal, never as
  // consent to quit.
  AddConfirmationButtons(
      config,
      Button(BUTTON_LABEL_CONFIRM, PopupButton::Type::Negative, [] { platform::Application::Quit(); }),
      Button(BUTTON_LABEL_DISMISS, PopupButton::Type::Regular));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

}  // namespace hollin
