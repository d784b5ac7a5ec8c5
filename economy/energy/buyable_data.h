#pragma once
// The saved record of in-game items bought for gems ("buyableListData" of the game document): one entry
// per item id with the purchases counted today and the time of the last one. The energy pack
// "energy_100" is the only item that uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct BuyableData {
  std::string id;
  // Unix seconds of the last purchase, or of the entry's creation.
  int64_t timestamp = 0;
  // Purchases counted, at most the service's maximum.
  int amount = 0;
  PLATFORM_RECORD(BuyableData, id, timestamp, amount)
};

struct BuyableListData {
  std::vector<BuyableData> buyables;
  PLATFORM_RECORD(BuyableListData, buyables)
};

}  // namespace hollin
