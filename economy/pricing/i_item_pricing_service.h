#pragma once
// What the board asks of item pricing. The economy installs its implementation with
// Hook<IItemPricingService>::Set once it exists; until then no family is a disposal exception.

#include <string>

namespace hollin {

class IItemPricingService {
 public:
  virtual ~IItemPricingService() = default;
  // The family is listed in the item pricing config's generatorDisposalExceptions: its items may
  // always be disposed of, generators in the family or not.
  virtual bool IsGeneratorDisposalException(const std::string& /*family*/) const { return false; }
};

}  // namespace hollin
