#pragma once
// Filters over item configs that keep only MergeItemConfigs.

#include <string>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/configs/merge_item_config.h"

namespace hollin {

class ItemConfigExtensions {
 public:
  static std::vector<const MergeItemConfig*> OfFamily(const std::vector<ItemConfigPtr>& configs,
                                                      const std::string& family);
  static std::vector<const MergeItemConfig*> OfTier(const std::vector<ItemConfigPtr>& configs, int tier);
  // The first of that family and tier, or null.
  static const MergeItemConfig* FirstOf(const std::vector<ItemConfigPtr>& configs, const std::string& family,
                                        int tier);
};

}  // namespace hollin
