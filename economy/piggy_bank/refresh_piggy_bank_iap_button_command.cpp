/*
 * Writes the current price texts into the tab's purchase buttons and restarts the discount
 * countdown. It does not choose which button is visible; that is SetOpenButton's work.
 */
#include "economy/piggy_bank/refresh_piggy_bank_iap_button_command.h"

#include <string>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/date_time.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

// The view is held by plain pointer and must outlive the command; without a bank the tab is left
// as it is.
void RefreshPiggyBankIAPButtonCommand::Execute() {
  PiggyBankService* bank = PiggyBankService::TryGet();
  if (bank == nullptr) return;
  PiggyBankUIView& view = *view_;
  const PiggyBankConfig& config = bank->Config();
  const std::string& product = bank->IsDiscounted() ? config.discountIAPBundleId : config.unlockIAPBundleId;
  const IInAppPurchaseServiceHook& store = Hook<IInAppPurchaseServiceHook>::Get();
  const std::string label = store.Initialized()
                                ? LocalizePopupText(OPEN_IAP_KEY, {store.GetLocalizedPrice(product).text})
                                : LocalizePopupText(LOADING_KEY);
  // Both buttons get the same label, so whichever one is shown carries the price of the product
  // chosen above.
  for (const platform::Ptr<PopupButton>* button : {&view.iapOpenButton, &view.discountIapOpenButton}) {
    if (!*button) continue;
    (*button)->SetLabel(label);
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&(*button)->transform()))
      platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  if (view.discountOriginalPriceLabel)
    view.discountOriginalPriceLabel->set_text(store.GetLocalizedPrice(config.unlockIAPBundleId).text);
  // Set up even without a discount: the timer label is a child of the discounted button and is
  // visible only with it.
  view.StartDiscountCountdown(platform::DateTime::FromUnixSeconds(bank->DiscountEndDate()));
}

}  // namespace hollin
