#pragma once
// Item prices for the rest of the game: the ItemPricing over the loaded config, and the gem price of
// opening a bubble (free during a tutorial, a special bubble's loot price, else the item's gem value
// scaled by the bubble config). Start installs Hook<IItemPricingService> for the board (unless a test
// installed a double first), Dispose takes it back so the next boot's boards never read a destroyed
// service.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/pricing/i_item_pricing_service.h"
#include "economy/pricing/item_pricing.h"
#include "frame/services/abstract_service.h"

namespace hollin {

class ItemPricingConfig;

class ItemPricingService final : public AbstractService<ItemPricingService>, public IItemPricingService {
 public:
  ItemPricingService();
  ~ItemPricingService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  // Null before Start.
  const ItemPricing* Pricing() const { return pricing_.get(); }

  bool IsGeneratorDisposalException(const std::string& family) const override;
  std::optional<int> GetBubbleBreakHcPrice(const MergeItem& item) const override;
  int GetItemSellCoinsPrice(int tier, const std::string& family) const override;
  int ItemTierToShowDisposeConfirmation() const override;
  const std::vector<std::string>& FamiliesAlwaysRequiringDisposeConfirm() const override;
  const std::vector<std::string>& FamiliesNeverRequiringDisposeConfirm() const override;
  const std::vector<std::string>& ItemsNeverRequiringDisposeConfirm() const override;
  const std::vector<std::string>& GeneratorDisposalExceptions() const override;

 private:
  const ItemPricingConfig* config_ = nullptr;
  std::unique_ptr<ItemPricing> pricing_;
};

}  // namespace hollin
