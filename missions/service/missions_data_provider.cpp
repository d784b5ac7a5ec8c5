/*
 * Answers what objectives and the graph ask about the player's progress. The completed set is
 * built on first use and kept, while level, slots and item amounts are read anew on each call. The
 * graph and the record are held by reference and must outlive the provider.
 */
#include "missions/service/missions_data_provider.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/graph/mission_graph.h"
#include "missions/model/mission_game_data.h"
#include "save/game_data/game_data_queries.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

MissionsDataProvider::MissionsDataProvider(MissionGraph& graph, const MissionGameData& record,
                                           const GameData* document, InventoryService* inventory)
    : graph_(graph), record_(record), document_(document), inventory_(inventory) {}

const std::unordered_set<std::string>& MissionsDataProvider::GetCompletedMissionIds() const {
  if (!built_) {
    built_ = true;
    for (const IMissionConfig* config :
         graph_.GetPredecessorMissions(record_.ActiveMissions(), record_.completedMissionIds)) {
      if (config != nullptr) completed_.insert(config->Id());
    }
  }
  return completed_;
}

void MissionsDataProvider::AddCompletedMission(const std::string& missionId) {
  // The record is not read again once the set is built, so a later completion shows up only
  // through this call; adding an id twice changes nothing.
  GetCompletedMissionIds();
  completed_.insert(missionId);
}

int MissionsDataProvider::GetPlayerLevel() const {
  // The saved document trails the live level until the next save.
  if (const PlayerXpService* xp = PlayerXpService::TryGet()) return xp->Level() + 1;
  return document_ != nullptr ? GameDataQueries(*document_).GetPlayerLevel() + 1 : 1;
}

std::vector<InventorySlotPtr> MissionsDataProvider::GetInventorySlots() const {
  return inventory_ != nullptr ? inventory_->MainInventoriesSlots() : std::vector<InventorySlotPtr>{};
}

int MissionsDataProvider::GetUsableItemsAmount(const std::string& templateId) const {
  return inventory_ != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(*inventory_, templateId)
                               : 0;
}

}  // namespace hollin
