/*
 * Compares a board's free slot count with a required number. Matches takes the count from
 * ProgressValue, and grid update signals for the same board trigger a new evaluation.
 */
#include "conditions/has_empty_slots_matcher.h"

#include "conditions/board_matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/utils/number_comparer.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/board/inventory.h"

namespace hollin {

double HasEmptySlotsMatcher::ProgressValue() {
  const auto grid = LoadedGrid(inventory_.Get(), gridName);
  return grid != nullptr ? grid->GetInventory().FreeSlotsAmount() : 0;
}

bool HasEmptySlotsMatcher::Matches() {
  // Without this check an unloaded board would count as 0 free slots, and a requirement of 0 with
  // BiggerOrEqual would hold.
  if (LoadedGrid(inventory_.Get(), gridName) == nullptr) return false;
  return NumberComparer::Compare(ProgressValue(), static_cast<double>(emptySlotsRequired), comparisonType);
}

void HasEmptySlotsMatcher::Initialize() {
  SubscribeSignal(this, &HasEmptySlotsMatcher::OnGridUpdated);
}

void HasEmptySlotsMatcher::Deinitialize() {
  UnsubscribeSignal(this, &HasEmptySlotsMatcher::OnGridUpdated);
}

void HasEmptySlotsMatcher::OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal) {
  if (!IsGrid(signal.Grid, gridName)) return;
  ReactToNewEvaluationResult(Matches());
}

// Emits Serialize and Deserialize, whose bodies are in a header meant for source files only.
template class AGameMatcher<HasEmptySlotsMatcher>;

}  // namespace hollin
