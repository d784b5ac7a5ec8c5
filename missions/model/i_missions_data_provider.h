#pragma once
// The game state that objectives and graph nodes may read. The mission service implements it; tests
// pass their own.

#include <string>
#include <unordered_set>
#include <vector>

#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class IMissionsDataProvider {
 public:
  virtual ~IMissionsDataProvider() = default;
  // The ids of every mission that counts as completed.
  virtual const std::unordered_set<std::string>& GetCompletedMissionIds() const = 0;
  // Counted from 1.
  virtual int GetPlayerLevel() const = 0;
  // The slots of the player's main boards.
  virtual std::vector<InventorySlotPtr> GetInventorySlots() const = 0;
  // How many items of the template the player can hand in now.
  virtual int GetUsableItemsAmount(const std::string& templateId) const = 0;
};

// The provider the mission manager writes to: a completion joins the completed set at once.
class ICompletingMissionsDataProvider : public IMissionsDataProvider {
 public:
  virtual void AddCompletedMission(const std::string& missionId) = 0;
};

}  // namespace hollin
