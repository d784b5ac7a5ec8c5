#pragma once
// What the rest of the game reads of a shop offer: its merge items with their amounts and the two
// currencies it grants. The shop's offers implement it.

#include <vector>

#include "merge_board/items/merge_item_config_amount_pair.h"

namespace hollin {

class IVendorOffer {
 public:
  virtual ~IVendorOffer() = default;
  virtual std::vector<MergeItemConfigAmountPair> MergeItems() const = 0;
  virtual int HardCurrency() const = 0;
  virtual int SoftCurrency() const = 0;
};

}  // namespace hollin
