#pragma once
// The fly-ins of the currency counters: one tracker per configured currency (group "CurrencyUi", uid =
// the id) and the visual balances they give. A visual step fires CurrencyUpdatedSignal (stored, visual,
// 0). An id without a tracker is warned about and shows its real balance.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/currency_updated_signal.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class CurrencyManager;
class DooberTargetsManager;
class IDooberingManager;
class IDooberingTarget;
class SignalBus;

class CurrencyVisualsManager {
 public:
  static constexpr const char* CURRENCY_UI_DOOBER_TARGET_GROUP_ID = "CurrencyUi";

  CurrencyVisualsManager(CurrencyManager& manager, SignalBus& signalBus, IDooberingManager& dooberingManager,
                         DooberTargetsManager& dooberTargetsManager);
  ~CurrencyVisualsManager();
  CurrencyVisualsManager(const CurrencyVisualsManager&) = delete;
  CurrencyVisualsManager& operator=(const CurrencyVisualsManager&) = delete;

  void ModifyBalance(std::string_view currencyId, int diff, const platform::Ptr<platform::Transform>& from,
                     IDooberingTarget* target);
  // For the stored balance, or the given one.
  int GetBalance(std::string_view currencyId) const;
  int GetBalance(std::string_view currencyId, int realBalance) const;
  void Dispose();

 private:
  struct Managed {
    std::string id;
    std::unique_ptr<ResourceDooberingHelper> helper;
    ResourceDooberingVisualUpdateHandler::Handler onVisualChange;
  };
  // Null (and the warning) for an id without a tracker.
  ResourceDooberingHelper* GetHelper(std::string_view currencyId) const;
  ResourceDooberingHelper* GetHelperQuietly(std::string_view currencyId) const;

  CurrencyManager* manager_;
  SignalBus* signalBus_;
  std::vector<Managed> managedCurrencies_;
};

}  // namespace hollin
