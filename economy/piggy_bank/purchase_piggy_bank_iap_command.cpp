/*
 * Fixes the product at construction and buys it in Execute, so a discount that ends in between
 * does not change what is bought.
 */
#include "economy/piggy_bank/purchase_piggy_bank_iap_command.h"

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/time/time_provider_static.h"
#include "shop/i_purchase_history_hook.h"

namespace hollin {

PurchasePiggyBankIAPCommand::PurchasePiggyBankIAPCommand(std::function<void()> enableButtons)
    : enableButtons_(std::move(enableButtons)) {
  if (PiggyBankService* bank = PiggyBankService::TryGet())
    productId_ = bank->IsDiscounted() ? bank->Config().discountIAPBundleId : bank->Config().unlockIAPBundleId;
}

platform::async::Task<> PurchasePiggyBankIAPCommand::Execute(platform::async::CancellationToken /*token*/) {
  PiggyBankService* bank = PiggyBankService::TryGet();
  // The id stays empty if no bank existed at construction. The buttons come back on here too,
  // since no purchase will follow.
  if (bank == nullptr || productId_.empty()) {
    if (enableButtons_) enableButtons_();
    co_return;
  }
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  // Recorded before the purchase is awaited, so the entry exists even if the purchase then fails;
  // without a time provider its time is 0.
  Hook<IPurchaseHistoryHook>::Get().AddPurchase(
      productId_, productId_, time != nullptr ? time->GetTime().ToUnixTimeSeconds() : 0, false);
  const SpinnerShown spinner;
  platform::async::Task<bool> purchase = bank->PurchaseKey(productId_);
  passed_ = co_await purchase;
  if (!passed_ && enableButtons_) enableButtons_();
}

}  // namespace hollin
