#pragma once
// One bonus group: which merges it rewards and what it drops.
//
// JSON: {"groupId": "merge_bonus", "chanceToSpawn": 0.3, "sendToQueueIfFull": true,
//        "bonusStartingTier": 2, "inclusionType": "All",
//        "bonusGroupEntries": [{"bonusItemId": "coin_0", "itemWeightIfMultiple": 3}]}

#include <string>
#include <vector>

#include "merge_engine/configs/bonus/list_inclusion_type.h"
#include "merge_engine/configs/item_config.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct BonusGroupEntry {
  std::string bonusItemId{};
  float itemWeightIfMultiple = 1;
  int quantity = 1;

  PLATFORM_RECORD(BonusGroupEntry, bonusItemId, itemWeightIfMultiple, quantity)
};

// Every field has an initialiser, so code that builds a group names only the fields it sets.
struct BonusGroupConfig {
  std::string groupId{};
  std::vector<BonusGroupEntry> bonusGroupEntries{};
  // Probability in [0, 1] that the group drops on one merge.
  float chanceToSpawn = 1;
  // A unit that finds no free slot goes to the item queue instead of being dropped.
  bool sendToQueueIfFull = false;
  // The lowest merged tier the group rewards (All and Exclude).
  int bonusStartingTier = 0;
  ListInclusionType inclusionType = ListInclusionType::All;
  std::vector<std::string> itemsList{};
  std::vector<std::string> familiesList{};
  bool limitToGrids = false;
  std::vector<std::string> gridsList{};

  // The grid names the group is limited to; null when it is not limited.
  const std::vector<std::string>* GridsList() const { return limitToGrids ? &gridsList : nullptr; }
  // The grid filter, the inclusion rule for the merged item, and at least one entry.
  bool AppliesTo(const std::string& gridName, const IItemConfig& merged) const;

  PLATFORM_RECORD(BonusGroupConfig, groupId, bonusGroupEntries, chanceToSpawn, sendToQueueIfFull,
                  bonusStartingTier, inclusionType, itemsList, familiesList, limitToGrids, gridsList)
};

}  // namespace hollin
