/*
 * Tells whether one named board has a pair to merge, or has none, as checkForNoMergeable chooses.
 * While watched, each update signal of that board leads to a fresh Matches.
 */
#include "conditions/can_merge_items_matcher.h"

#include "conditions/board_matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/pairs/merge_helper.h"

namespace hollin {

bool CanMergeItemsMatcher::Matches() {
  const auto grid = LoadedGrid(inventory_.Get(), gridName);
  // A board that is not loaded fails in both modes, so checkForNoMergeable does not turn this into
  // true.
  if (grid == nullptr) return false;
  // The inequality flips the answer: no pair with checkForNoMergeable set is false != true, so it
  // holds.
  return MergeHelper::IsMergeablePairAvailable(*grid) != checkForNoMergeable;
}

void CanMergeItemsMatcher::Initialize() {
  SubscribeSignal(this, &CanMergeItemsMatcher::OnGridUpdated);
}

void CanMergeItemsMatcher::Deinitialize() {
  UnsubscribeSignal(this, &CanMergeItemsMatcher::OnGridUpdated);
}

void CanMergeItemsMatcher::OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal) {
  if (!IsGrid(signal.Grid, gridName)) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<CanMergeItemsMatcher>;

}  // namespace hollin
