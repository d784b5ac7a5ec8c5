#pragma once
// What a special bubble can hold, how likely each item is, and its gem price to open.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct BubbleLootPair {
  // Template id.
  std::string mergeItem;
  int weight = 0;
  // Offered while a high-value rewarded video can open the bubble.
  bool availableForRV = false;
  // Gems.
  int popPrice = 0;

  PLATFORM_RECORD(BubbleLootPair, mergeItem, weight, availableForRV, popPrice)
};

struct BubbleLootTable {
  std::vector<BubbleLootPair> bubbleLootPairs;

  PLATFORM_RECORD(BubbleLootTable, bubbleLootPairs)
};

}  // namespace hollin
