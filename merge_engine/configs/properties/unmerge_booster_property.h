#pragma once
// Marks an unmerge booster: dropped on an item it splits it into two items of the tier below. Items
// of the excluded families are never split.

#include <string>
#include <vector>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class UnmergeBoosterProperty : public ICustomItemProperty {
 public:
  std::vector<std::string> excludedFamilies;

  PLATFORM_RECORD(UnmergeBoosterProperty, excludedFamilies)
};

}  // namespace hollin
