/*
 * Checks item rules against the slots of a loaded board by giving each rule the first matching
 * slot that no earlier rule took. The same check answers direct questions and the board's update
 * signal, and it borrows its scratch list from a pool.
 */
#include "conditions/merge_item_data_matcher.h"

#include <algorithm>

#include "conditions/board_matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/pools/object_pool.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

namespace {

using UsedSlots = std::vector<const InventorySlot*>;

// Runs on every cumulative board update: the used-slot lists are lent, never made anew.
ObjectPool<UsedSlots>& UsedSlotsPool() {
  static ObjectPool<UsedSlots> pool(1, 1);
  return pool;
}

}  // namespace

bool MergeItemDataMatcher::Matches() {
  const auto grid = LoadedGrid(inventory_.Get(), gridName);
  return grid != nullptr && MatchesOn(*grid);
}

bool MergeItemDataMatcher::MatchesOn(const MergeGrid& grid) const {
  UsedSlots& used = UsedSlotsPool().SpawnItem();
  // A lent list may still hold the slots of an earlier look.
  used.clear();
  const auto& slots = grid.GetInventory().Slots();
  for (const MergeItemInfo& rule : items) {
    for (const auto& slot : slots) {
      if (slot == nullptr || slot->IsEmpty()) continue;
      // One item cannot serve two rules. If rule 1 accepts slots P and Q, rule 2 accepts only P,
      // and P comes first, rule 1 takes P and rule 2 finds nothing: 1 of 2, so false.
      if (std::find(used.begin(), used.end(), slot.get()) != used.end()) continue;
      if (!rule.Matches(*slot->Item())) continue;
      used.push_back(slot.get());
      break;
    }
    if (canIncludeAny && !used.empty()) break;
  }
  // With no rules the full check holds (0 >= 0), while the any check does not.
  const bool result = canIncludeAny ? !used.empty() : used.size() >= items.size();
  UsedSlotsPool().DespawnItem(used);
  return result;
}

void MergeItemDataMatcher::Initialize() {
  SubscribeSignal(this, &MergeItemDataMatcher::OnGridUpdated);
}

void MergeItemDataMatcher::Deinitialize() {
  UnsubscribeSignal(this, &MergeItemDataMatcher::OnGridUpdated);
}

void MergeItemDataMatcher::OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal) {
  if (!IsGrid(signal.Grid, gridName)) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<MergeItemDataMatcher>;

}  // namespace hollin
