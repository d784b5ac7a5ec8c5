#pragma once
// What the missions know of one item template: how many the active missions need and have, and which
// missions can use it.

#include <set>
#include <string>
#include <utility>

#include "merge_engine/configs/item_config.h"

namespace hollin {

struct ItemMissionInfo {
  ItemConfigPtr ItemConfig;
  int TotalRequired = 0;
  int TotalAvailable = 0;
  std::set<std::string> UsableByMissions;
  std::set<std::string> UsableByLandmarkMissions;
  std::set<std::string> UsableByCompletableMissions;
  std::set<std::string> UsableByCompletableLandmarkMissions;
  bool UsableByMergeEventObjective = false;
  bool CompletesMergeEventObjective = false;

  void SetItem(ItemConfigPtr config) { ItemConfig = std::move(config); }
  void SetTotalAvailable(int amount) { TotalAvailable = amount; }
  void AddRequired(int amount) { TotalRequired += amount; }
  void Reset() { *this = ItemMissionInfo{}; }
};

}  // namespace hollin
