#pragma once
// The game's view for objectives and the graph: the completed set (the saved completed ids the graph
// still holds, plus every mission the graph puts before a saved active or completed one; built once),
// the player's shown level (live from the player XP service, the saved level while it does not exist),
// and the main boards.

#include <string>
#include <unordered_set>
#include <vector>

#include "missions/model/i_missions_data_provider.h"

namespace hollin {

class GameData;
class InventoryService;
class MissionGameData;
class MissionGraph;

class MissionsDataProvider : public ICompletingMissionsDataProvider {
 public:
  // Null document or inventory: level 1 and no items.
  MissionsDataProvider(MissionGraph& graph, const MissionGameData& record, const GameData* document,
                       InventoryService* inventory);

  const std::unordered_set<std::string>& GetCompletedMissionIds() const override;
  void AddCompletedMission(const std::string& missionId) override;
  int GetPlayerLevel() const override;
  std::vector<InventorySlotPtr> GetInventorySlots() const override;
  int GetUsableItemsAmount(const std::string& templateId) const override;

 private:
  MissionGraph& graph_;
  const MissionGameData& record_;
  const GameData* document_;
  InventoryService* inventory_;
  mutable std::unordered_set<std::string> completed_;
  mutable bool built_ = false;
};

}  // namespace hollin
