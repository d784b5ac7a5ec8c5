/*
 * Binds to a queue at construction but reads its count and head in Execute, so the button reflects
 * the queue as it is when the command runs. The display state is set first, then the nudge,
 * picture and counter follow. Without a queue the button is hidden and emptied.
 */
#include "merge_board/item_queue/update_item_queue_view_command.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/queue/item_queue.h"

namespace hollin {

UpdateItemQueueViewCommand::UpdateItemQueueViewCommand(InventoryService& inventoryService,
                                                       ItemQueueView* view, bool wasItemAdded)
    : view_(view), wasItemAdded_(wasItemAdded) {
  // Only a plain pointer to the queue is kept, not the grid that owns it, so the grid must still
  // exist when Execute runs.
  if (const std::shared_ptr<MergeGrid>& grid = inventoryService.ActiveMergeGrid()) {
    itemQueue_ = &grid->GetItemQueue();
  }
}

void UpdateItemQueueViewCommand::Execute() {
  ItemQueueView* view = view_.get();
  if (view == nullptr) return;
  int count = itemQueue_ != nullptr ? itemQueue_->Count() : 0;
  view->SetDisplayState(count > 0);
  if (count > 0 && !wasItemAdded_) view->DoNudgeAnim();
  const MergeItemPtr head = itemQueue_ != nullptr ? itemQueue_->Peek() : nullptr;
  MergeItemService* items = MergeItemService::TryGet();
  const MergeItemConfigPtr config = head != nullptr && items != nullptr
                                        ? items->FindMergeItemConfigForTemplate(head->TemplateId())
                                        : nullptr;
  // A head without a config blanks the picture and the counter, but the button stays shown because
  // its state came from the real count. Three queued items with an unknown head give an empty
  // button.
  if (config != nullptr) {
    view->SetSprite(config->ItemSprite().name);
  } else {
    view->SetSprite({});
    count = 0;
  }
  view->SetCount(count);
}

}  // namespace hollin
