/*
 * Creates a doobering helper for each configured currency and turns every visual step it reports
 * into a CurrencyUpdatedSignal for the counters. Balance changes and visual balance queries go
 * through the same helpers, while the stored balance is always read from the CurrencyManager. The
 * manager and the signal bus are held as plain pointers, so both must outlive this object or at
 * least its Dispose.
 */
#include "economy/currency/currency_visuals_manager.h"

#include <utility>

#include "economy/currency/currency_manager.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"

namespace hollin {

CurrencyVisualsManager::CurrencyVisualsManager(CurrencyManager& manager, SignalBus& signalBus,
                                               IDooberingManager& dooberingManager,
                                               DooberTargetsManager& dooberTargetsManager)
    : manager_(&manager), signalBus_(&signalBus) {
  for (const CurrencySetup& setup : manager.Setup().Configurations()) {
    // If the setup lists an id twice, the first configuration wins. The quiet lookup is used
    // because a miss is the normal case here and should not log a warning.
    if (GetHelperQuietly(setup.id) != nullptr) continue;
    Managed managed;
    managed.id = setup.id;
    managed.helper = std::make_unique<ResourceDooberingHelper>(CURRENCY_UI_DOOBER_TARGET_GROUP_ID, setup.id,
                                                               setup.dooberingAgentConfig, signalBus,
                                                               dooberingManager, dooberTargetsManager);
    // The handler captures its own copy of the id, since `managed` is moved into the vector below.
    // It also captures `this`, so it must be removed before this object goes away.
    std::string id = setup.id;
    managed.onVisualChange =
        ResourceDooberingVisualUpdateHandler::Handler::FromLambda([this, id](const DooberingOperation&) {
          // The stored balance is read when the step happens, not when the handler was made, so
          // the signal carries the current value; the delta is 0 because only the visual part
          // moved.
          const int stored = manager_->Get(id);
          signalBus_->Fire(CurrencyUpdatedSignal(id, stored, GetBalance(id, stored), 0));
        });
    managed.helper->OnVisualBalanceChanged.Add(managed.onVisualChange);
    managedCurrencies_.push_back(std::move(managed));
  }
}

CurrencyVisualsManager::~CurrencyVisualsManager() {
  Dispose();
}

void CurrencyVisualsManager::Dispose() {
  for (Managed& managed : managedCurrencies_) {
    // Unsubscribing comes before the helper's own disposal, so nothing it does while closing down
    // can call back into this object. The list is emptied afterwards, which makes the destructor's
    // second call harmless after an explicit Dispose.
    managed.helper->OnVisualBalanceChanged.Remove(managed.onVisualChange);
    managed.helper->Dispose();
  }
  managedCurrencies_.clear();
}

ResourceDooberingHelper* CurrencyVisualsManager::GetHelperQuietly(std::string_view currencyId) const {
  for (const Managed& managed : managedCurrencies_) {
    if (managed.id == currencyId) return managed.helper.get();
  }
  return nullptr;
}

ResourceDooberingHelper* CurrencyVisualsManager::GetHelper(std::string_view currencyId) const {
  ResourceDooberingHelper* helper = GetHelperQuietly(currencyId);
  if (helper == nullptr)
    Log::Warning("Currency " + std::string(currencyId) + " is not supported. Add it to currencies setup.");
  return helper;
}

void CurrencyVisualsManager::ModifyBalance(std::string_view currencyId, int diff,
                                           const platform::Ptr<platform::Transform>& from,
                                           IDooberingTarget* target) {
  if (ResourceDooberingHelper* helper = GetHelper(currencyId)) helper->ModifyBalance(diff, from, target);
}

int CurrencyVisualsManager::GetBalance(std::string_view currencyId) const {
  return GetBalance(currencyId, manager_->Get(currencyId));
}

int CurrencyVisualsManager::GetBalance(std::string_view currencyId, int realBalance) const {
  ResourceDooberingHelper* helper = GetHelper(currencyId);
  return helper ? helper->GetVisualBalance(realBalance) : realBalance;
}

}  // namespace hollin
