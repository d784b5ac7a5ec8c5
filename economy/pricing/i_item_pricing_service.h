#pragma once
// What the board asks of item pricing. The economy installs its implementation with
// Hook<IItemPricingService>::Set once it exists; until then no family is a disposal exception and no
// bubble has a gem price (so nothing offers to open one for gems).

#include <optional>
#include <string>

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
};

}  // namespace hollin
