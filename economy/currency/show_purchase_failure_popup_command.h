#pragma once
// The popup of a purchase that cannot be paid: what is missing of coins or gems (with a button to get
// more), or a failed store purchase. Also run directly by screens that find the shortfall themselves.
// A type other than Invalid, SoftCurrency, HardCurrency and RealMoney is a caller error
// (std::out_of_range); so is a missing popups scene (logged, nothing shown).

#include <functional>

#include "economy/currency/currency_type.h"
#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowPurchaseFailurePopupCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "shop_popup_failed_not_enough_currency_title";
  static constexpr const char* SC_BODY_KEY = "shop_popup_failed_not_enough_sc_body";
  static constexpr const char* HC_BODY_KEY = "shop_popup_failed_not_enough_hc_body";
  // Spelled as the language table has it.
  static constexpr const char* GET_MORE_KEY = "get_more_gems_button_lable";
  static constexpr const char* OKAY_KEY = "generic_okay";
  static constexpr const char* IAP_TITLE_KEY = "shop_iap_popup_failed_title";
  static constexpr const char* IAP_BODY_KEY = "shop_iap_popup_failed_body";

  // `amount` becomes what is missing: the amount needed − the balance of the type's id (0 for RealMoney).
  ShowPurchaseFailurePopupCommand(CurrencyType currencyType, int amountNeeded,
                                  std::function<void()> callback);

  void Execute() override;

  int Amount() const { return amount_; }

 private:
  CurrencyType currencyType_;
  int amount_;
  std::function<void()> callback_;
};

}  // namespace hollin
