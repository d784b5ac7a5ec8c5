#pragma once
// The piggy bank's designer values: caps, the energy each reward item costs, the pool the items are
// drawn from, the key item, the two store products and the discount's days.
//
// JSON: {"gemCap": 300, "itemCap": 4, "itemEnergyRequirement": 50, "mergeItemPool": [{"$asset": "chest_0"}],
//        "unlockItem": {"$asset": "key_4"}, "unlockIAPBundleId": "piggybank_open", ...}

#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class PiggyBankConfig final : public platform::ScriptableObject {
 public:
  int gemCap = 0;
  int itemCap = 0;
  int itemEnergyRequirement = 0;
  std::vector<MergeItemConfig*> mergeItemPool;
  MergeItemConfig* unlockItem = nullptr;
  std::string unlockIAPBundleId;
  std::string discountIAPBundleId;
  int discountThresholdDays = 0;
  int discountDurationDays = 0;
  int showGemsCappedAfterDays = 0;

  int MaxEnergy() const { return itemCap * itemEnergyRequirement; }

  PLATFORM_RECORD(PiggyBankConfig, gemCap, itemCap, itemEnergyRequirement, mergeItemPool, unlockItem,
                  unlockIAPBundleId, discountIAPBundleId, discountThresholdDays, discountDurationDays,
                  showGemsCappedAfterDays)
};

}  // namespace hollin
