#pragma once
// The balances: one int per currency id, capped on gains, stored in the record the owner hands in, and
// announced with CurrencyUpdatedSignal on every change (inside the change, so subscribers see the new
// balance). A new subscriber gets the current state of every configured currency at once.
//
// The currency service owns the one manager of the game; game code changes balances through the
// service. Once the visuals are active every change flies or counts on its counter and visual balances
// lag behind the stored ones.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/currency_data.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class CurrencyVisualsManager;
class DooberTargetsManager;
class IDooberingManager;
class SignalBus;
class SignalSubscriptionInitializer;
struct CurrencyUpdatedSignal;

class CurrencyManager {
 public:
  static constexpr const char* NOT_POSITIVE_MESSAGE = "Should be positive non-zero value";

  // Registers the late-subscriber state of CurrencyUpdatedSignal.
  CurrencyManager(CurrenciesSetup currenciesSetup, SignalBus& signalBus,
                  SignalSubscriptionInitializer& subscriptionInitializer);
  ~CurrencyManager();
  CurrencyManager(const CurrencyManager&) = delete;
  CurrencyManager& operator=(const CurrencyManager&) = delete;

  void ActivateVisualsManager(IDooberingManager& dooberingManager,
                              DooberTargetsManager& dooberTargetsManager);
  // The record worked on from now on.
  void SetData(CurrencyData data);
  // One entry per setup with an initial value above 0, in setup order; it becomes the record.
  const CurrencyData& InitializeNewPlayerData();

  int Get(std::string_view currency) const;
  int GetVisualBalance(std::string_view currency) const;
  // 0: none.
  int GetCapValue(std::string_view currency) const;
  std::shared_ptr<const IDooberingAgentConfig> GetDooberingAgentConfig(std::string_view currency) const;
  std::vector<std::string> GetCurrencyIds() const;
  bool IsEnough(std::string_view currency, int amountNeeded) const;
  const CurrenciesSetup& Setup() const { return currenciesSetup_; }

  // A positive amount, capped; `updaterTransform` is where the gain flies from (may be empty). Throws
  // std::out_of_range on "amount" for an amount ≤ 0.
  void Add(std::string_view currency, int amount,
           const platform::Ptr<platform::Transform>& updaterTransform = {});
  // False and nothing changed when the balance is short; never capped.
  bool Deduct(std::string_view currency, int amount);
  // Unregisters the late-subscriber state.
  void Dispose();

  CurrencyData currencyData;

 private:
  void Modify(std::string_view currency, int amount,
              const platform::Ptr<platform::Transform>& updaterTransform);
  CurrencyUpdatedSignal CurrentState() const;

  CurrenciesSetup currenciesSetup_;
  SignalBus* signalBus_;
  SignalSubscriptionInitializer* subscriptionInitializer_;
  std::unique_ptr<CurrencyVisualsManager> visualsManager_;
};

}  // namespace hollin
