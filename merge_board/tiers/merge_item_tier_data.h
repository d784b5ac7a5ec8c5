#pragma once
// The saved discovered tiers ("mergeFamilyTierData" in the save document): one entry per family.
//
//   {"entries": [{"family": "wood", "tier": 4, "isCompletionRewardCollected": false,
//                 "lastCollectedRewardTier": 2}]}
// lastCollectedRewardTier is one more than the highest tier whose discovery reward was collected (0: none).

#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct MergeItemTierDataEntry {
  std::string family;
  int tier = 0;
  bool isCompletionRewardCollected = false;
  int lastCollectedRewardTier = 0;

  platform::json::Extras extras;
  PLATFORM_RECORD(MergeItemTierDataEntry, family, tier, isCompletionRewardCollected, lastCollectedRewardTier,
                  extras)
};

struct MergeItemTierData {
  std::vector<MergeItemTierDataEntry> entries;

  platform::json::Extras extras;
  PLATFORM_RECORD(MergeItemTierData, entries, extras)
};

}  // namespace hollin
