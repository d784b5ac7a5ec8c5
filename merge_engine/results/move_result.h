#pragma once
// Results of the move chain: what dragging the item of slot A onto slot B would do.

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

// A move into an empty slot, or a swap of two items.
class MoveResult : public TriggerResult {
 public:
  enum class MoveState { None = 0, Moved = 1, Invalid = 2 };

  // An invalid result: nothing applies.
  MoveResult() : state_(MoveState::Invalid) {}
  MoveResult(MoveState state, InventorySlotPtr slotA, InventorySlotPtr slotB);

  MoveState State() const { return state_; }
  const InventorySlotPtr& SlotA() const { return slotA_; }
  const InventorySlotPtr& SlotB() const { return slotB_; }

 protected:
  bool CanApply() const override { return state_ == MoveState::Moved; }
  void OnApply() override;

  MoveState state_;
  InventorySlotPtr slotA_;
  InventorySlotPtr slotB_;
};

// An unmerge booster dropped on an item. Its move state stays None: the caller reads BoosterStatus.
// When Unmerged, SlotA is the available slot nearest to the target and SlotB the target's slot.
class UnmergeBoosterResult : public MoveResult {
 public:
  enum class UnmergeBoosterStatus { NoFreeSlots = 0, CannotUnmerge = 1, Unmerged = 2 };

  UnmergeBoosterResult(UnmergeBoosterStatus status, MergeEngine& engine, InventorySlotPtr boosterSlot,
                       InventorySlotPtr slotA, InventorySlotPtr slotB);

  UnmergeBoosterStatus BoosterStatus() const { return status_; }
  const InventorySlotPtr& BoosterSlot() const { return boosterSlot_; }

 protected:
  bool CanApply() const override { return status_ == UnmergeBoosterStatus::Unmerged; }
  // Both halves are the tier below the target; the booster loses a charge and goes at 0.
  void OnApply() override;

 private:
  UnmergeBoosterStatus status_;
  MergeEngine* engine_;
  InventorySlotPtr boosterSlot_;
};

}  // namespace hollin
