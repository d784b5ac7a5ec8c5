/*
 * Turns the mission's active objectives into a flat list of needed template ids, matches it
 * against the usable items on the player's own grids, and clears the matched slots. Afterwards it
 * fires update signals for the grids. Missing services or a null mission make Execute return
 * without touching a board.
 */
#include "merge_board/missions/remove_consumed_items_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "missions/model/i_mission.h"
#include "missions/service/mission_service.h"

namespace hollin {

RemoveConsumedItemsCommand::RemoveConsumedItemsCommand(std::shared_ptr<IMission> mission,
                                                       InventoryService* inventory, MissionService* missions,
                                                       SignalBus* bus)
    : mission_(std::move(mission)),
      inventory_(inventory != nullptr ? inventory : InventoryService::TryGet()),
      missions_(missions != nullptr ? missions : MissionService::TryGet()),
      bus_(bus) {
  if (bus_ == nullptr) {
    if (SignalBusService* service = SignalBusService::TryGet()) bus_ = &service->SignalBus();
  }
  // The error is only logged; the object still exists, and Execute then does nothing.
  if (mission_ == nullptr) Log::Error(NULL_MISSION_ERROR);
}

void RemoveConsumedItemsCommand::Execute() {
  if (mission_ == nullptr || inventory_ == nullptr || missions_ == nullptr) return;
  if (mission_->GetMissionPhaseState() != MissionPhaseState::Completable) return;

  std::vector<std::string> needed;
  for (const auto& [config, amount] : missions_->GetItemAmountsFromActiveObjectives(*mission_)) {
    // The amount must be positive before the cast below, since a negative one would become a huge
    // unsigned count.
    if (config == nullptr || amount <= 0) continue;
    // One entry per unit: 2 of A and 1 of B give A, A, B.
    needed.insert(needed.end(), static_cast<std::size_t>(amount), config->TemplateId());
  }

  // Slots are collected first and cleared after the loop, so no board changes while its slots are
  // being walked.
  std::vector<InventorySlotPtr> taken;
  for (const InventorySlotPtr& slot : inventory_->MainInventoriesSlots()) {
    if (needed.empty()) break;
    if (slot == nullptr || slot->IsEmpty() || !MergeItemExtensions::IsUsable(slot->Item())) continue;
    auto match = std::find(needed.begin(), needed.end(), slot->Item()->TemplateId());
    if (match == needed.end()) continue;
    taken.push_back(slot);
    // Erases a single entry, so each item pays for one unit. Units without a matching item simply
    // remain in the list, and the items found are still taken.
    needed.erase(match);
  }
  for (const InventorySlotPtr& slot : taken) slot->Clear();

  if (bus_ == nullptr) return;
  const std::shared_ptr<MergeGrid>& main = inventory_->GetMainMergeGrid();
  std::shared_ptr<MergeGrid> stash = inventory_->GetExtraInventoryMergeGrid();
  const std::shared_ptr<MergeGrid>& active = inventory_->ActiveMergeGrid();
  bus_->Fire(MergeGridUpdatedSignal{main});
  bus_->Fire(MergeGridUpdatedSignal{stash});
  // Fires for the active grid only if it is a third one, which spares "main" and the stash a
  // second signal.
  if (active != nullptr && active != main && active != stash) bus_->Fire(MergeGridUpdatedSignal{active});
}

}  // namespace hollin
