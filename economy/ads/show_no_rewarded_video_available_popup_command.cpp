/*
 * Builds a one-button popup from localized keys and opens it at once; Execute supplies this
 * command's own text key, while the static OpenAdsPopup lets another command reuse the layout with
 * a different one.
 */
#include "economy/ads/show_no_rewarded_video_available_popup_command.h"

#include <utility>

#include "ui/popups/generic_popup_config.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

ShowNoRewardedVideoAvailablePopupCommand::ShowNoRewardedVideoAvailablePopupCommand(
    std::function<void()> closeAction)
    : closeAction_(std::move(closeAction)) {}

void ShowNoRewardedVideoAvailablePopupCommand::Execute() {
  // Passes a copy of the close action, so the command keeps its own and can run again.
  OpenAdsPopup(CONTENT_KEY, closeAction_);
}

void ShowNoRewardedVideoAvailablePopupCommand::OpenAdsPopup(const std::string& contentKey,
                                                            std::function<void()> closeAction) {
  GenericPopupConfig popup;
  popup.titleText = LocalizePopupText(TITLE_KEY);
  popup.contentText = LocalizePopupText(contentKey);
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(OKAY_KEY);
  button.type = PopupButton::Type::Regular;
  button.postCloseAction = std::move(closeAction);
  popup.buttonConfigs.push_back(std::move(button));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
}

}  // namespace hollin
