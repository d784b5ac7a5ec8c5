#pragma once
// Results of the merge chain: what dropping one item on another (or tapping a transformer) would do.

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

// A plain merge: the dropped item leaves its slot and the target's slot gets ResultItem.
class MergeResult : public TriggerResult {
 public:
  enum class MergeState { None = 0, Merged = 1, Invalid = 2 };

  // An invalid result: nothing applies.
  MergeResult() : state_(MergeState::Invalid) {}
  MergeResult(MergeState state, MergeItemPtr dropped, MergeItemPtr target, MergeItemPtr resultItem,
              InventorySlotPtr droppedSlot, InventorySlotPtr targetSlot);

  MergeState State() const { return state_; }
  // The item produced; for a transformer that transforms, the follow-up item once applied.
  const MergeItemPtr& ResultItem() const { return resultItem_; }
  const MergeItemPtr& DroppedItem() const { return dropped_; }
  const InventorySlotPtr& DroppedSlot() const { return droppedSlot_; }
  const InventorySlotPtr& TargetSlot() const { return targetSlot_; }

 protected:
  bool CanApply() const override { return state_ == MergeState::Merged; }
  void OnApply() override;
  // Takes the dropped item off the board (it may sit in no slot, e.g. dragged from the stash).
  void RemoveDropped();

  MergeState state_;
  MergeItemPtr dropped_;
  MergeItemPtr resultItem_;
  InventorySlotPtr droppedSlot_;
  InventorySlotPtr targetSlot_;
};

// Feeding a transformer one required item, or transforming one whose needs are all met.
class TransformerMergeResult : public MergeResult {
 public:
  enum class TransformerMergeState { HasRequirements = 0, Transformed = 1, Invalid = 2 };

  // `requirementIndex` is the entry of the transformer's remaining items the dropped item feeds (-1
  // when nothing is fed).
  TransformerMergeResult(MergeState state, TransformerMergeState transformerState, MergeEngine& engine,
                         MergeItemPtr dropped, MergeItemPtr transformer, InventorySlotPtr droppedSlot,
                         InventorySlotPtr transformerSlot, int requirementIndex);

  TransformerMergeState TransformerState() const { return transformerState_; }
  const InventorySlotPtr& TransformerSlot() const { return targetSlot_; }

 protected:
  bool CanApply() const override {
    return state_ == MergeState::Merged || transformerState_ == TransformerMergeState::Transformed;
  }
  void OnApply() override;

 private:
  TransformerMergeState transformerState_;
  MergeEngine* engine_;
  int requirementIndex_;
};

// Stacking the dropped item's charges onto an equal target.
class MergeChargesResult : public MergeResult {
 public:
  enum class ChargesMergingState { None = 0, Merged = 1, StackLimitReached = 2 };

  MergeChargesResult(ChargesMergingState chargesState, MergeItemPtr dropped, MergeItemPtr target,
                     InventorySlotPtr droppedSlot, InventorySlotPtr targetSlot);

  ChargesMergingState ChargesState() const { return chargesState_; }

 protected:
  void OnApply() override;

 private:
  ChargesMergingState chargesState_;
};

}  // namespace hollin
