/*
 * Changes the board's data first and its visuals afterwards: the item is popped, placed in a slot
 * and given its sound before the scene is looked up. With no merge scene loaded the item is
 * therefore still moved, only without flight and refresh. A missing button costs the error
 * animation or the flight, not the move.
 */
#include "merge_board/item_queue/spawn_from_item_queue_command.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/queue/item_queue.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void SpawnFromItemQueueCommand::Execute() {
  ItemQueueView* view = view_.get();
  InventoryService* inventoryService = InventoryService::TryGet();
  // Held as a shared pointer for the whole call, because the inventory and queue below are
  // references into this grid.
  const std::shared_ptr<MergeGrid> grid =
      inventoryService != nullptr ? inventoryService->ActiveMergeGrid() : nullptr;
  if (grid == nullptr) return;
  Inventory& inventory = grid->GetInventory();
  ItemQueue& queue = grid->GetItemQueue();
  // Both conditions are settled before Pop, so a full board cannot take an item out of the queue
  // without a place to put it.
  if (!inventory.HasAvailableSlot() || queue.Peek() == nullptr) {
    if (view != nullptr) view->DoErrorAnim();
    return;
  }
  const MergeItemPtr item = queue.Pop();
  const InventorySlotPtr slot = inventory.GetRandomAvailableSlot();
  slot->SetItem(item);
  if (AudioService* audio = AudioService::TryGet()) audio->PlayItemSpawnSound(view, item.get(), true);
  MergeSceneController* board = MergeSceneController::Get();
  if (board == nullptr) return;
  if (view != nullptr) MergeSceneHelpers(*board, board->View()).DoSpawnAnimation(view->ItemPosition(), slot);
  board->Refresh();
}

}  // namespace hollin
