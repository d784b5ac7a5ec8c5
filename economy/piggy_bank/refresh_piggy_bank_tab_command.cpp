/*
 * Takes one reading of the bank and pushes it to the view in order: progress first, then the bank
 * picture, then the open button. The discount flag and the key check are read once up front, so
 * the badge and the button cannot disagree within one refresh.
 */
#include "economy/piggy_bank/refresh_piggy_bank_tab_command.h"

#include <cmath>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_keys.h"
#include "economy/piggy_bank/piggy_bank_open_type.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

void RefreshPiggyBankTabCommand::Execute() {
  PiggyBankService* bank = PiggyBankService::TryGet();
  // Without a bank service the tab keeps whatever it showed before.
  if (bank == nullptr) return;
  PiggyBankUIView& view = *view_;
  const PiggyBankRewardData data = PiggyBankRewardHelper::GetRewardData(*bank, true);
  const bool discounted = bank->IsDiscounted();
  const bool hasKey = !PiggyBankKeySlots().empty();
  view.RefreshProgress(data);
  // The bank picture is optional. Days are rounded down, so 2.9 days since the gems were full
  // counts as 2.
  if (view.piggyBankView)
    view.piggyBankView->Refresh(data, discounted && !hasKey, LocalizePopupText(GEMS_FULL_KEY),
                                static_cast<int>(std::floor(bank->DaysSinceGemsFull())));
  // A key outranks the discount: with both present the type is OpenWithKey, and the badge above is
  // off for the same reason.
  const PiggyBankOpenType type = hasKey       ? PiggyBankOpenType::OpenWithKey
                                 : discounted ? PiggyBankOpenType::DiscountedIAP
                                              : PiggyBankOpenType::RegularIAP;
  view.SetOpenButton(type, bank->CanOpen(), LocalizePopupText(OPEN_KEY));
}

}  // namespace hollin
