/*
 * Picks the popup's texts and button by currency type, adds an item showing the missing amount for
 * types other than RealMoney, and opens the result as a generic popup. The missing amount is
 * worked out once in the constructor, so a balance that changes before Execute is not reflected.
 * The caller's callback is attached to the popup's single button as its post-close action.
 */
#include "economy/currency/show_purchase_failure_popup_command.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "economy/currency/currencies_config.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/not_enough_currency_item.h"
#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

// Invalid passes an empty key; it goes into the title as an empty name without a lookup of its
// own.
std::string Title(std::string_view nameKey) {
  const std::string name = nameKey.empty() ? std::string() : LocalizePopupText(nameKey);
  return LocalizePopupText(ShowPurchaseFailurePopupCommand::TITLE_KEY, {name});
}

// Without a running CurrencyService the balance counts as 0, so the whole needed amount is shown
// as missing.
int BalanceOf(CurrencyType type) {
  if (type == CurrencyType::RealMoney) return 0;
  const CurrencyService* currencies = CurrencyService::TryGet();
  return currencies ? currencies->GetBalance(CurrencyTypeHelper::ToCurrencyId(type)) : 0;
}

}  // namespace

// Takes the full price, not the shortfall: 500 needed with a balance of 120 stores 380. A caller
// that subtracts the balance first would have it subtracted twice.
ShowPurchaseFailurePopupCommand::ShowPurchaseFailurePopupCommand(CurrencyType currencyType, int amountNeeded,
                                                                 std::function<void()> callback)
    : currencyType_(currencyType),
      amount_(amountNeeded - BalanceOf(currencyType)),
      callback_(std::move(callback)) {}

void ShowPurchaseFailurePopupCommand::Execute() {
  GenericPopupConfig popup;
  // Stays in place for Invalid and RealMoney; only coins and gems switch to the get-more button.
  std::string buttonKey = OKAY_KEY;
  switch (currencyType_) {
    case CurrencyType::Invalid:
      popup.titleText = Title({});
      break;
    case CurrencyType::SoftCurrency:
      popup.titleText = Title("generic_softcurrency");
      popup.contentText = LocalizePopupText(SC_BODY_KEY);
      buttonKey = GET_MORE_KEY;
      break;
    case CurrencyType::HardCurrency:
      popup.titleText = Title("generic_hardcurrency");
      popup.contentText = LocalizePopupText(HC_BODY_KEY);
      buttonKey = GET_MORE_KEY;
      break;
    case CurrencyType::RealMoney:
      popup.titleText = LocalizePopupText(IAP_TITLE_KEY);
      popup.contentText = LocalizePopupText(IAP_BODY_KEY);
      break;
    default:
      // TokenCurrency, for example, ends here with a message ending in 4. The throw comes before
      // any content is instantiated, so no stray object is left behind.
      throw std::out_of_range("currencyType: no purchase failure popup for the currency type " +
                              std::to_string(static_cast<int>(currencyType_)));
  }
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(buttonKey);
  button.type = PopupButton::Type::Positive;
  // Copied rather than moved, so the command keeps its callback after Execute.
  button.postCloseAction = callback_;
  popup.buttonConfigs.push_back(std::move(button));
  popup.useCloseButton = true;
  popup.useBackgroundCloseButton = true;
  popup.useCloseActionForBackgroundCloseButton = true;

  if (currencyType_ != CurrencyType::RealMoney && amount_ != -1) {
    const CurrencyService* currencies = CurrencyService::TryGet();
    const CurrenciesConfig* config = currencies ? currencies->Config() : nullptr;
    // A template named in the config takes precedence; the built-in prefab serves when there is no
    // service, no config or no name.
    const std::string prefabName = config && !config->currencyNotEnoughPopupTemplate.name.empty()
                                       ? config->currencyNotEnoughPopupTemplate.name
                                       : std::string(NotEnoughCurrencyItem::PREFAB);
    if (const platform::Prefab* prefab = platform::Prefab::Find(prefabName)) {
      platform::GameObject* content = platform::Object::Instantiate(*prefab);
      // A configured template without this component is still shown, just without the amount and
      // sprite being filled in.
      if (auto* item = content->GetComponent<NotEnoughCurrencyItem>())
        item->Setup(CurrencyTypeHelper::ToCurrencyId(currencyType_), amount_);
      popup.extraContentTemplate = content;
      // The content is already an instance filled by Setup, so it is handed over to be used as it
      // is, not as a template.
      popup.useExtraContentAsInstance = true;
      // The offset depends only on the config being there, so it also applies when the built-in
      // prefab is used.
      if (config) {
        const CurrencyPopupLayoutOffset& offset = config->currencyNotEnoughPopupLayoutOffSet;
        popup.extraContentContainerLayoutOffset =
            platform::ui::RectOffset{offset.left, offset.right, offset.top, offset.bottom};
      }
    } else {
      Log::Error(
          "ShowPurchaseFailurePopupCommand: no prefab '{0}'; the popup shows without the missing amount",
          prefabName);
    }
  }
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
}

}  // namespace hollin
