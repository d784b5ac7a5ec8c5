#pragma once
// An item config with an amount, as shop offers list their items:
//   {"amount": 2, "mergeItemConfig": {"$asset": "wood_3"}, "isPriorityItem": false}

#include <algorithm>

#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct MergeItemConfigAmountPair {
  int amount = 1;
  const hollin::MergeItemConfig* mergeItemConfig = nullptr;
  bool isPriorityItem = false;

  // At least 1, whatever the asset holds.
  int Amount() const { return std::max(1, amount); }
  const hollin::MergeItemConfig* MergeItemConfig() const { return mergeItemConfig; }
  bool IsPriorityItem() const { return isPriorityItem; }

  PLATFORM_RECORD(MergeItemConfigAmountPair, amount, mergeItemConfig, isPriorityItem)
};

}  // namespace hollin
