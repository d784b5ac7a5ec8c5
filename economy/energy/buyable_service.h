#pragma once
// Items bought for gems at a price that doubles with each purchase of the day: 5, 10, 20, 40, then 80
// for every further one (the count stops at MAX_AMOUNT), scaled by the remote multiplier
// "buyable_cost_multiplier_" + id. During a tutorial a purchase is free and not counted. The counts live
// in the document's "buyableListData"; CheckResetEnergyPurchasableCommand forgets them on a new day.
//
// Its row comes after the currency service. Start binds the record and installs the energy purchase
// hook that the HUD's purchase button and the board's out-of-energy path reach; Dispose takes it back.

#include <optional>
#include <string>
#include <string_view>

#include "economy/energy/buyables.h"
#include "economy/energy/i_energy_purchase_hook.h"
#include "frame/services/abstract_service.h"

namespace hollin {

class BuyableService final : public AbstractService<BuyableService>, public IEnergyPurchaseHook {
 public:
  static constexpr const char* SAVE_KEY = "buyableListData";
  static constexpr const char* REMOTE_CONFIG_COST_MULTIPLIER_PREFIX = "buyable_cost_multiplier_";
  static constexpr const char* ENERGY_ID = "energy_100";
  static constexpr int ENERGY_AMOUNT = 100;
  static constexpr int BUYABLE_BASE_COST = 5;
  static constexpr int MAX_AMOUNT = 4;

  BuyableService();
  ~BuyableService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  // The current gem price: 0 during a tutorial, otherwise at least 1.
  int CostForItemId(std::string_view id) const;
  // Records a purchase at today's price and delivers it (energy flies from the HUD's screen centre).
  void Buy(std::string_view id);
  // The first record of the id, or null.
  const BuyableData* BuyableDataForId(std::string_view id);
  void RemoveItemForId(std::string_view id);

  void QueueCheckResetEnergyPurchasable(CommandQueue& queue) override;
  void QueueShowPurchaseEnergyPopup(CommandQueue& queue) override;

 private:
  // The remote multiplier of the id, when set: a finite number of 0 or more (otherwise 1, logged).
  std::optional<double> CostMultiplier(std::string_view id) const;

  std::optional<Buyables> buyables_;
};

}  // namespace hollin
