#include "missions/info/mission_info_objectives_view.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/info/mission_item.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace hollin {

void MissionInfoObjectivesView::Setup(const std::shared_ptr<IMission>& mission) {
  Clear();
  // A running time or waiting phase shows its progress instead.
  const bool shown = mission != nullptr && mission->GetActiveObjectives<ITimeObjective>().empty() &&
                     !mission->MissionConfig().HasObjective<EmptyMissionObjective>();
  gameObject().SetActive(shown);
  if (!shown) return;
  activeMission = mission;
  AddRows(mission->GetActiveObjectives());
}

void MissionInfoObjectivesView::Clear() {
  activeMission = nullptr;
  MissionScreenWidgets::DestroyAll(rows_);
}

void MissionInfoObjectivesView::AddRows(const std::vector<IMissionObjective*>& objectives) {
  if (!missionObjectiveTemplate || !missionObjectivesContainer) return;
  InventoryService* inventory = InventoryService::TryGet();
  for (IMissionObjective* objective : objectives) {
    const auto* items = dynamic_cast<const ItemMissionObjective*>(objective);
    if (items == nullptr) continue;
    for (const auto& [config, amount] : items->GetObjectives()) {
      if (config == nullptr) continue;
      const int current = inventory != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(
                                                     *inventory, config->TemplateId())
                                               : 0;
      MissionItem* row =
          platform::Object::Instantiate(*missionObjectiveTemplate, missionObjectivesContainer.get());
      row->gameObject().SetActive(true);
      // The item info panel is not reached from these rows yet.
      row->Initialize(config->ItemSprite(), {}, amount, current);
      rows_.emplace_back(row);
    }
  }
}

}  // namespace hollin
