/*
 * Checks the front of a board's item queue against a template id. Queue change signals are
 * filtered by board before the condition is evaluated again.
 */
#include "conditions/item_queue_data_matcher.h"

#include "conditions/board_matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/items/merge_item.h"
#include "merge_engine/queue/item_queue.h"

namespace hollin {

bool ItemQueueDataMatcher::Matches() {
  const auto grid = LoadedGrid(inventory_.Get(), gridName);
  if (grid == nullptr) return false;
  const MergeItemPtr first = grid->GetItemQueue().Peek();
  // Tested before useAny, so an empty queue is false in either mode.
  if (first == nullptr) return false;
  // Only the front item counts: with A then B waiting and item set to B, this is false until A
  // leaves, unless useAny is set.
  return useAny || first->TemplateId() == item;
}

void ItemQueueDataMatcher::Initialize() {
  SubscribeSignal(this, &ItemQueueDataMatcher::OnItemQueueChanged);
}

void ItemQueueDataMatcher::Deinitialize() {
  UnsubscribeSignal(this, &ItemQueueDataMatcher::OnItemQueueChanged);
}

void ItemQueueDataMatcher::OnItemQueueChanged(const ItemQueueChangedSignal& signal) {
  if (!IsGrid(signal.MergeGrid, gridName)) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<ItemQueueDataMatcher>;

}  // namespace hollin
