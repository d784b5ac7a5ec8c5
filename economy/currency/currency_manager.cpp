/*
 * Keeps the balances and sends each gain and spend through Modify, which caps, clamps, stores,
 * tells the visuals and then fires CurrencyUpdatedSignal. Add and Deduct are its gates: one
 * refuses amounts that are not positive, the other a spend the balance can't cover. Replacing the
 * whole record with SetData or InitializeNewPlayerData fires nothing. The constructor registers a
 * callback that captures this object, and Dispose takes it back.
 */
#include "economy/currency/currency_manager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "economy/currency/currency_updated_signal.h"
#include "economy/currency/currency_visuals_manager.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_subscription_initializer.h"

namespace hollin {

CurrencyManager::CurrencyManager(CurrenciesSetup currenciesSetup, SignalBus& signalBus,
                                 SignalSubscriptionInitializer& subscriptionInitializer)
    : currenciesSetup_(std::move(currenciesSetup)),
      signalBus_(&signalBus),
      subscriptionInitializer_(&subscriptionInitializer) {
  subscriptionInitializer_->Register<CurrencyUpdatedSignal>([this] { return CurrentState(); });
}

CurrencyManager::~CurrencyManager() {
  Dispose();
}

void CurrencyManager::Dispose() {
  // Null marks a finished Dispose, which lets an owner call it and the destructor call it again.
  if (subscriptionInitializer_ == nullptr) return;
  subscriptionInitializer_->Unregister<CurrencyUpdatedSignal>();
  subscriptionInitializer_ = nullptr;
}

void CurrencyManager::ActivateVisualsManager(IDooberingManager& dooberingManager,
                                             DooberTargetsManager& dooberTargetsManager) {
  visualsManager_ =
      std::make_unique<CurrencyVisualsManager>(*this, *signalBus_, dooberingManager, dooberTargetsManager);
}

void CurrencyManager::SetData(CurrencyData data) {
  currencyData = std::move(data);
}

const CurrencyData& CurrencyManager::InitializeNewPlayerData() {
  CurrencyData data;
  // Setups that start at 0 get no entry, since a missing one reads as 0 anyway. When an id is
  // listed twice, the later positive initial value wins.
  for (const CurrencySetup& setup : currenciesSetup_.Configurations()) {
    if (setup.initialValue > 0) data.SetCurrency(setup.id, setup.initialValue);
  }
  currencyData = std::move(data);
  return currencyData;
}

int CurrencyManager::Get(std::string_view currency) const {
  return currencyData.GetCurrency(currency);
}

int CurrencyManager::GetVisualBalance(std::string_view currency) const {
  // Without active visuals nothing lags, so the stored balance is the visual one.
  return visualsManager_ ? visualsManager_->GetBalance(currency) : Get(currency);
}

int CurrencyManager::GetCapValue(std::string_view currency) const {
  const CurrencySetup* setup = currenciesSetup_.Find(currency);
  return setup ? setup->cap : 0;
}

std::shared_ptr<const IDooberingAgentConfig> CurrencyManager::GetDooberingAgentConfig(
    std::string_view currency) const {
  const CurrencySetup* setup = currenciesSetup_.Find(currency);
  return setup ? setup->dooberingAgentConfig : nullptr;
}

std::vector<std::string> CurrencyManager::GetCurrencyIds() const {
  std::vector<std::string> ids;
  for (const CurrencySetup& setup : currenciesSetup_.Configurations()) ids.push_back(setup.id);
  return ids;
}

bool CurrencyManager::IsEnough(std::string_view currency, int amountNeeded) const {
  return Get(currency) >= amountNeeded;
}

void CurrencyManager::Add(std::string_view currency, int amount,
                          const platform::Ptr<platform::Transform>& updaterTransform) {
  if (amount <= 0) {
    throw std::out_of_range(std::string(NOT_POSITIVE_MESSAGE) + " (Parameter 'amount')\nActual value was " +
                            std::to_string(amount) + ".");
  }
  Modify(currency, amount, updaterTransform);
}

bool CurrencyManager::Deduct(std::string_view currency, int amount) {
  if (Get(currency) < amount) return false;
  // The negative amount skips the cap in Modify: with a cap of 100, spending 10 from 120 leaves
  // 110.
  Modify(currency, -amount, {});
  return true;
}

// With a cap of 100, a gain of 10 on 95 shrinks to 5 and on 120 becomes -20; at exactly 100 it
// becomes 0 and the method returns without a signal.
void CurrencyManager::Modify(std::string_view currency, int amount,
                             const platform::Ptr<platform::Transform>& updaterTransform) {
  const int balance = Get(currency);
  const int cap = GetCapValue(currency);
  // A balance above its cap falls to the cap on its next gain.
  if (amount >= 1 && cap != 0)
    amount = static_cast<int>(std::min<long long>(amount, static_cast<long long>(cap) - balance));
  if (amount == 0) return;
  // Balances stay within int, whatever a grant asks.
  const int stored =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(balance) + amount, INT_MIN, INT_MAX));
  // Visuals and subscribers get the change that really happened: without a cap, a gain of 10 at
  // INT_MAX - 5 is stored as INT_MAX and reported as 5.
  amount = stored - balance;
  currencyData.SetCurrency(currency, stored);
  // Comes before the signal, which carries the visual balance read after this call.
  if (visualsManager_) visualsManager_->ModifyBalance(currency, amount, updaterTransform, nullptr);
  signalBus_->Fire(CurrencyUpdatedSignal(std::string(currency), stored, GetVisualBalance(currency), amount));
}

CurrencyUpdatedSignal CurrencyManager::CurrentState() const {
  // Each configured currency goes in with a change of 0, as nothing moved; a saved id without a
  // setup is left out.
  CurrencyUpdatedSignal signal;
  for (const CurrencySetup& setup : currenciesSetup_.Configurations())
    signal.Add(setup.id, Get(setup.id), GetVisualBalance(setup.id), 0);
  return signal;
}

}  // namespace hollin
