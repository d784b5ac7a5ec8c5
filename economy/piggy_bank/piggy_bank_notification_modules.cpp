/*
 * Sends a tap on either notification to the bank's tab and works out when the discount one ends.
 * The discount module looks its services up on demand, keeps the pointers between calls and lets
 * go of them in Dispose.
 */
#include "economy/piggy_bank/piggy_bank_notification_modules.h"

#include "city/i_city_popup_hook.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"

namespace hollin {

void PiggyBankNotificationModule::Initialize(const InGameNotificationConfig* /*config*/) {}

void PiggyBankNotificationModule::OnClick() {
  Hook<ICityPopupHook>::Get().ShowTab(CityPopupTab::PiggyBank);
}

platform::DateTime PiggyBankDiscountNotificationModule::NotificationEndDate() {
  TakeServices();
  if (bank_ == nullptr) return platform::DateTime::MinValue;
  const platform::TimeSpan offset = time_ != nullptr ? time_->GetTime().offset : platform::TimeSpan::Zero;
  // Moving to another offset keeps the instant, so an end at Unix second 3600 reads 01:00 UTC
  // whatever the offset.
  return platform::DateTimeOffset::FromUnixTimeSeconds(bank_->DiscountEndDate())
      .ToOffset(offset)
      .UtcDateTime();
}

void PiggyBankDiscountNotificationModule::Initialize(const InGameNotificationConfig* /*config*/) {
  TakeServices();
}

void PiggyBankDiscountNotificationModule::OnClick() {
  Hook<ICityPopupHook>::Get().ShowTab(CityPopupTab::PiggyBank);
}

void PiggyBankDiscountNotificationModule::Dispose() {
  bank_ = nullptr;
  time_ = nullptr;
}

// Looks up just what is still null, so a service missing at Initialize can be found by a later
// NotificationEndDate.
void PiggyBankDiscountNotificationModule::TakeServices() {
  if (bank_ == nullptr) bank_ = PiggyBankService::TryGet();
  if (time_ == nullptr) time_ = TimeProviderStatic::TryGet();
}

}  // namespace hollin
