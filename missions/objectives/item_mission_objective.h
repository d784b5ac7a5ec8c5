#pragma once
// Items the player must hold, usable, on the main boards: `amounts[i]` of `objectives[i]`. Progress
// counts at most the required amount of each template.
//
// The lookup (template id to amount) is rebuilt on the first query after a change. A template listed
// twice is a content error that the content check reports; here its amounts are added and the error
// logged once, so progress never fails in the middle of play.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/model/i_mission_objective.h"
#include "platform/engine/insertion_ordered_map.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ItemMissionObjective : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const override;
  MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const override;

  // The pairs (item config, amount) by index; nothing without an item list.
  std::vector<std::pair<const ScriptableItemConfig*, int>> GetObjectives() const;
  // Adds to the template's entry when it has one, appends otherwise. A null config does nothing.
  void AddItemsToRequirement(const ScriptableItemConfig* itemConfig, int amount);
  // Template id to required amount, in list order.
  const platform::InsertionOrderedMap<std::string, int>& GetMissionObjectivesIds() const;

  // Authoring: makes `amounts` as long as `objectives` (missing entries 1, surplus dropped).
  void ItemListChanged();

  std::vector<int> amounts;
  std::vector<ScriptableItemConfig*> objectives;

  PLATFORM_RECORD(ItemMissionObjective, amounts, objectives)

 private:
  mutable platform::InsertionOrderedMap<std::string, int> missionObjectiveItemsLookup;
  mutable bool duplicateLogged_ = false;
};

}  // namespace hollin
