#pragma once
// The thank-you popup after the bank was bought; closing it hides the city popup and opens the bank by
// purchase (the grant's end marks the history entry rewarded and confirms the purchase to the store).

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowPiggyBankIAPSuccessCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "shop_iap_popup_success_title";
  static constexpr const char* BODY_KEY = "shop_iap_popup_success_body";
  static constexpr const char* BUTTON_KEY = "button_label_confirm";

  void Execute() override;
};

}  // namespace hollin
