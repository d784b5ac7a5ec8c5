/*
 * Updates the stored item before raising each event, so handlers see the slot's new state.
 */
#include "merge_engine/board/inventory_slot.h"

#include "merge_engine/board/inventory.h"

namespace hollin {

void InventorySlot::SetItem(MergeItemPtr item) {
  if (!item) {
    Clear();
    return;
  }
  if (item_) Clear();
  item_ = std::move(item);
  // Copy: a handler may clear the slot again.
  const MergeItemPtr placed = item_;
  OnItemSet.Invoke(*this, placed);
  if (owner_ != nullptr) owner_->OnSlotOccupied.Invoke(*this, placed);
}

void InventorySlot::Clear() {
  if (!item_) return;
  // Holding the removed item here lets handlers receive it while the slot already reads as empty.
  const MergeItemPtr removed = std::move(item_);
  item_ = nullptr;
  OnItemCleared.Invoke(*this, removed);
}

}  // namespace hollin
