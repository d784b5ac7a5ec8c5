/*
 * Applies drags between two slots, either as a move or swap or as a booster splitting an item in
 * two. Both results keep the slots and read their items only on applying, so they act on what the
 * slots hold at that moment. The booster result reuses the slot pair but decides by its own status
 * whether it may apply.
 */
#include "merge_engine/results/move_result.h"

#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/item_with_charges_component.h"

namespace hollin {

// The base is initialised before the members, so slotA is still intact when its item is read.
MoveResult::MoveResult(MoveState state, InventorySlotPtr slotA, InventorySlotPtr slotB)
    : TriggerResult(slotA != nullptr ? slotA->Item() : nullptr),
      state_(state),
      slotA_(std::move(slotA)),
      slotB_(std::move(slotB)) {}

// Both items are held locally before any slot changes. If slot B was empty, b is null and slot A
// ends up empty, so a move and a swap take the same path.
void MoveResult::OnApply() {
  MergeItemPtr a = slotA_->Item();
  MergeItemPtr b = slotB_->Item();
  slotA_->Clear();
  slotB_->SetItem(std::move(a));
  slotA_->SetItem(std::move(b));
}

UnmergeBoosterResult::UnmergeBoosterResult(UnmergeBoosterStatus status, MergeEngine& engine,
                                           InventorySlotPtr boosterSlot, InventorySlotPtr slotA,
                                           InventorySlotPtr slotB)
    : MoveResult(MoveState::None, std::move(slotA), std::move(slotB)),
      status_(status),
      engine_(&engine),
      boosterSlot_(std::move(boosterSlot)) {}

// A tier 5 target becomes two tier 4 items of its family, one in each slot. If there is no target
// or no lower tier, it returns before changing the board or spending a charge.
void UnmergeBoosterResult::OnApply() {
  const MergeItemPtr target = slotB_->Item();
  if (target == nullptr) return;
  ItemConfigPtr below = engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() - 1);
  if (below == nullptr) return;
  slotB_->SetItem(engine_->ItemFactory().Create(below));
  slotA_->SetItem(engine_->ItemFactory().Create(below));

  const MergeItemPtr& booster = boosterSlot_->Item();
  auto* charges = booster != nullptr ? booster->GetComponent<ItemWithChargesComponent>() : nullptr;
  // With 3 charges the booster drops to 2 and stays; with 1 it reaches 0 and is removed. A booster
  // without the component goes after a single use.
  if (charges != nullptr && --charges->chargesLeft > 0) return;
  boosterSlot_->Clear();
}

}  // namespace hollin
