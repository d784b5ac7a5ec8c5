/*
 * Reports bank openings and views of the bank's tab as tracking events. Activate subscribes to the
 * bank's opened event and to the tab signal, Deactivate undoes both, and active_ keeps the pair
 * balanced when either is called twice. Both events share the parameters from AddBankParameters,
 * which needs bank_ to be set, so the handlers return first when it is null.
 */
#include "economy/piggy_bank/piggy_bank_tracking_module.h"

#include <cmath>
#include <vector>

#include "city/city_popup_tab_changed_signal.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/text/format.h"

namespace hollin {

PiggyBankTrackingModule::~PiggyBankTrackingModule() {
  // The bank and the bus hold delegates to this object and would call into freed memory if it went
  // without removing them.
  if (active_) Deactivate();
}

void PiggyBankTrackingModule::Activate() {
  if (active_) return;
  bank_ = PiggyBankService::TryGet();
  if (bank_ != nullptr)
    bank_->OnOpened.Add(platform::Delegate<void(bool)>::From(this, &PiggyBankTrackingModule::OnOpened));
  // The city popup tells each change of its focused tab on the bus.
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    signalBus_ = &bus->SignalBus();
    signalBus_->Subscribe(this, &PiggyBankTrackingModule::OnTabChanged, InvokeTime::Immediate);
  }
  active_ = true;
}

void PiggyBankTrackingModule::Deactivate() {
  if (!active_) return;
  // The stored pointer is compared with the current service before use, as the bank may have been
  // replaced or be gone; the bus below gets the same test.
  if (bank_ != nullptr && PiggyBankService::TryGet() == bank_)
    bank_->OnOpened.Remove(platform::Delegate<void(bool)>::From(this, &PiggyBankTrackingModule::OnOpened));
  if (signalBus_ != nullptr && SignalBusService::TryGet() != nullptr &&
      &SignalBusService::Get().SignalBus() == signalBus_)
    signalBus_->Unsubscribe(this, &PiggyBankTrackingModule::OnTabChanged, InvokeTime::Immediate);
  bank_ = nullptr;
  signalBus_ = nullptr;
  active_ = false;
}

// GrandRewards raises this before it resets the record, so the values sent are those of the bank
// just opened.
void PiggyBankTrackingModule::OnOpened(bool openedByPurchase) {
  if (bank_ == nullptr) return;
  const PiggyBankData& data = bank_->Data();
  ITrackingHook::Parameters parameters{{"purchasemode", "app"},
                                       {"openingmethod", openedByPurchase ? "iap" : "key"}};
  AddBankParameters(parameters);
  // The answer IsDiscounted stored when it was last asked, which Open does before the grant.
  parameters.emplace_back("wasdiscounted", data.DiscountActive ? "true" : "false");
  // Whole days: 1.9 days since the bank was full are sent as "1", and a bank without that
  // timestamp sends "0".
  parameters.emplace_back("daysfull",
                          std::to_string(static_cast<int64_t>(std::floor(bank_->DaysSinceFull()))));
  Hook<ITrackingHook>::Get().TrackEvent(OPEN_EVENT, parameters);
}

void PiggyBankTrackingModule::OnTabChanged(const CityPopupTabChangedSignal& signal) {
  // Switching to the bank's tab counts as a view; leaving it does not.
  if (bank_ == nullptr || signal.NewTab != CityPopupTab::PiggyBank) return;
  ITrackingHook::Parameters parameters;
  AddBankParameters(parameters);
  Hook<ITrackingHook>::Get().TrackEvent(VIEW_EVENT, parameters);
}

void PiggyBankTrackingModule::AddBankParameters(ITrackingHook::Parameters& parameters) const {
  const PiggyBankData& data = bank_->Data();
  const std::vector<std::string> items = bank_->Items();
  parameters.emplace_back("gemcount", std::to_string(data.Gems));
  parameters.emplace_back("energycount", std::to_string(data.EnergyCount));
  parameters.emplace_back("itemcount", std::to_string(items.size()));
  // Names count from 0, so two items give itemidgained0 and itemidgained1, in the bank's item
  // order.
  for (std::size_t i = 0; i < items.size(); ++i)
    parameters.emplace_back(platform::Format("itemidgained{0}", i), items[i]);
}

}  // namespace hollin
