/*
 * Builds a popup with a single confirm button and hands it over to be shown; nothing is opened
 * until that button's callback runs.
 */
#include "economy/piggy_bank/show_piggy_bank_iap_success_command.h"

#include "city/i_city_popup_hook.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/hooks/frame_hooks.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

void ShowPiggyBankIAPSuccessCommand::Execute() {
  GenericPopupConfig popup;
  popup.titleText = LocalizePopupText(TITLE_KEY);
  popup.contentText = LocalizePopupText(BODY_KEY);
  GenericPopupConfig::ButtonConfig confirm;
  confirm.text = LocalizePopupText(BUTTON_KEY);
  confirm.type = PopupButton::Type::Regular;
  // Captures nothing, so it does not depend on this command still existing when the popup closes.
  confirm.postCloseAction = [] {
    Hook<ICityPopupHook>::Get().Hide();
    // The service is looked up at closing time rather than beforehand, so a bank that is gone by
    // then is simply skipped.
    if (PiggyBankService* bank = PiggyBankService::TryGet()) bank->Open(true);
  };
  popup.buttonConfigs.push_back(std::move(confirm));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
}

}  // namespace hollin
