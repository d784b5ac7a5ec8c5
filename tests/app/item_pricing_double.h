#pragma once
// The item prices the economy ships, for board tests until the economy's pricing service exists:
// 2^(tier - lowest sellable tier) coins from tier 2 (chests from 0), and the disposal-confirmation lists.

#include <optional>
#include <string>
#include <vector>

#include "economy/pricing/i_item_pricing_service.h"

namespace hollin::testing {

struct ItemPricingDouble final : IItemPricingService {
  int minSellableTier = 2;
  std::vector<std::string> always{"chest"};
  std::vector<std::string> neverFamilies{"coin"};
  std::vector<std::string> neverItems{"wood_4"};
  std::vector<std::string> exceptions{"grill"};
  std::optional<int> bubblePrice;

  int GetItemSellCoinsPrice(int tier, const std::string& family) const override {
    const int lowest = family == "chest" ? 0 : minSellableTier;
    return tier < lowest ? 0 : 1 << (tier - lowest);
  }
  bool IsGeneratorDisposalException(const std::string& family) const override { return family == "grill"; }
  std::optional<int> GetBubbleBreakHcPrice(const MergeItem& /*item*/) const override { return bubblePrice; }
  int ItemTierToShowDisposeConfirmation() const override { return 4; }
  const std::vector<std::string>& FamiliesAlwaysRequiringDisposeConfirm() const override { return always; }
  const std::vector<std::string>& FamiliesNeverRequiringDisposeConfirm() const override {
    return neverFamilies;
  }
  const std::vector<std::string>& ItemsNeverRequiringDisposeConfirm() const override { return neverItems; }
  const std::vector<std::string>& GeneratorDisposalExceptions() const override { return exceptions; }
};

}  // namespace hollin::testing
