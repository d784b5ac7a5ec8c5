/*
 * Works in two passes over the active grid: the first gathers the slots that may open, the second
 * strips their blocked component. No component is removed until every slot has been checked, so
 * the outcome does not depend on slot order.
 */
#include "merge_board/reveal/update_blocked_items_command.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/items/components/blocked_component.h"
#include "ui/audio/audio_service.h"

namespace hollin {

std::vector<InventorySlotPtr> UpdateBlockedItemsCommand::revealed_;

void UpdateBlockedItemsCommand::Execute() {
  // Emptied at the start rather than the end, so the slots of the last run stay referenced until
  // the next one.
  revealed_.clear();
  InventoryService* inventories = InventoryService::TryGet();
  if (inventories == nullptr || !inventories->ActiveMergeGrid()) return;
  const Inventory& board = inventories->ActiveMergeGrid()->GetInventory();
  for (const InventorySlotPtr& slot : board.Slots()) {
    if (!slot || slot->IsEmpty() || !slot->Item()->HasComponent<BlockedComponent>()) continue;
    if (!InventoryQueries::IsBlockedByNeighbors(board, *slot)) revealed_.push_back(slot);
  }
  if (revealed_.empty()) return;
  MergeSceneController* controller = MergeSceneController::Get();
  for (const InventorySlotPtr& slot : revealed_) {
    slot->Item()->RemoveComponent<BlockedComponent>();
    // Without a board controller the item is still unblocked; only the view's animation is
    // skipped.
    if (controller == nullptr) continue;
    // This only marks the view, so it has to precede the Refresh below.
    if (MergeSlotView* view = controller->GetSlotViewForSlot(slot)) view->AnimateNextRefresh();
  }
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::tile_reveal);
  if (controller != nullptr) controller->Refresh();
}

}  // namespace hollin
