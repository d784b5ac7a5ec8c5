#pragma once
// What the board asks of item pricing. The economy installs its implementation with
// Hook<IItemPricingService>::Set once it exists; until then no family is a disposal exception, no
// bubble has a gem price (so nothing offers to open one for gems), nothing sells for coins and no
// removal asks for confirmation.

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace hollin {

class MergeItem;

class IItemPricingService {
 public:
  virtual ~IItemPricingService() = default;
  // The family is listed in the item pricing config's generatorDisposalExceptions: its items may
  // always be disposed of, generators in the family or not.
  virtual bool IsGeneratorDisposalException(const std::string& /*family*/) const { return false; }
  // Gems to open the bubble around `item`; none when no price can be given.
  virtual std::optional<int> GetBubbleBreakHcPrice(const MergeItem& /*item*/) const { return std::nullopt; }
  // Coins an item of this tier and family sells for; 0 below its lowest sellable tier.
  virtual int GetItemSellCoinsPrice(int /*tier*/, const std::string& /*family*/) const { return 0; }

  // When removing an item asks for confirmation first.
  virtual int ItemTierToShowDisposeConfirmation() const { return INT_MAX; }
  virtual const std::vector<std::string>& FamiliesAlwaysRequiringDisposeConfirm() const { return None(); }
  virtual const std::vector<std::string>& FamiliesNeverRequiringDisposeConfirm() const { return None(); }
  // Template ids.
  virtual const std::vector<std::string>& ItemsNeverRequiringDisposeConfirm() const { return None(); }
  virtual const std::vector<std::string>& GeneratorDisposalExceptions() const { return None(); }

 private:
  static const std::vector<std::string>& None() {
    static const std::vector<std::string> none;
    return none;
  }
};

}  // namespace hollin
