/*
 * Carries out the outcomes of dropping one item on another, using items and slots chosen when the
 * result was built. The target is stored in the base as the triggered item, and
 * TriggerResult::Apply runs OnApply only if CanApply agrees. A plain merge replaces what the
 * target slot holds. The transformer and charge variants name the target as their own result item
 * and change its component in place; they share RemoveDropped for taking the other item away.
 */
#include "merge_engine/results/merge_result.h"

#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/modules/module_utilities.h"

namespace hollin {

MergeResult::MergeResult(MergeState state, MergeItemPtr dropped, MergeItemPtr target, MergeItemPtr resultItem,
                         InventorySlotPtr droppedSlot, InventorySlotPtr targetSlot)
    : TriggerResult(std::move(target)),
      state_(state),
      dropped_(std::move(dropped)),
      resultItem_(std::move(resultItem)),
      droppedSlot_(std::move(droppedSlot)),
      targetSlot_(std::move(targetSlot)) {}

// The slot is cleared only while it still holds this very item, so one that has since taken its
// place is left alone.
void MergeResult::RemoveDropped() {
  if (droppedSlot_ != nullptr && droppedSlot_->Item() == dropped_) droppedSlot_->Clear();
}

void MergeResult::OnApply() {
  RemoveDropped();
  if (targetSlot_ != nullptr) targetSlot_->SetItem(resultItem_);
}

// The transformer is copied twice, as target and as result item, because feeding leaves it in its
// slot.
TransformerMergeResult::TransformerMergeResult(MergeState state, TransformerMergeState transformerState,
                                               MergeEngine& engine, MergeItemPtr dropped,
                                               MergeItemPtr transformer, InventorySlotPtr droppedSlot,
                                               InventorySlotPtr transformerSlot, int requirementIndex)
    : MergeResult(state, std::move(dropped), transformer, transformer, std::move(droppedSlot),
                  std::move(transformerSlot)),
      transformerState_(transformerState),
      engine_(&engine),
      requirementIndex_(requirementIndex) {}

// Feeding and transforming are separate steps, and one result can do both: the item that meets the
// last need is consumed, then the transformer changes. With index -1 only the second step can run.
void TransformerMergeResult::OnApply() {
  const MergeItemPtr& transformer = TriggeredItem();
  auto* component = transformer->GetComponent<TransformerComponent>();
  // The sign is tested before the upper bound, and the size is cast to int so that the comparison
  // stays signed. If nothing can be fed, the dropped item stays on the board.
  if (dropped_ != nullptr && component != nullptr && requirementIndex_ >= 0 &&
      requirementIndex_ < static_cast<int>(component->remainingRequiredItems.size())) {
    component->remainingRequiredItems[requirementIndex_].DecreaseAmount(1);
    RemoveDropped();
  }
  if (transformerState_ == TransformerMergeState::Transformed) {
    ModuleUtilities::DespawnAndTransformInto(transformer, *engine_);
    // Until now the result item was the transformer itself, so it is read again from the slot to
    // report what replaced it.
    resultItem_ = targetSlot_ != nullptr ? targetSlot_->Item() : nullptr;
  }
}

// None and StackLimitReached both become Invalid, so the inherited CanApply refuses them and a
// full stack never reaches OnApply.
MergeChargesResult::MergeChargesResult(ChargesMergingState chargesState, MergeItemPtr dropped,
                                       MergeItemPtr target, InventorySlotPtr droppedSlot,
                                       InventorySlotPtr targetSlot)
    : MergeResult(chargesState == ChargesMergingState::Merged ? MergeState::Merged : MergeState::Invalid,
                  std::move(dropped), target, target, std::move(droppedSlot), std::move(targetSlot)),
      chargesState_(chargesState) {}

// Adds the charges to the target in place: 5 on the target and 3 on the dropped item leave 8. The
// sum is not capped here, since the limit is expressed through the state. The dropped item must
// not be null.
void MergeChargesResult::OnApply() {
  auto* into = TriggeredItem()->GetComponent<ItemWithChargesComponent>();
  auto* from = dropped_->GetComponent<ItemWithChargesComponent>();
  if (into != nullptr && from != nullptr) into->chargesLeft += from->chargesLeft;
  RemoveDropped();
}

}  // namespace hollin
