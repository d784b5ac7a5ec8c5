#pragma once
// One cell of a board. Inactive slots keep what they hold but take no new items (see
// Inventory::GetAllAvailableSlots).

#include <memory>

#include "merge_engine/items/merge_item.h"
#include "platform/engine/event.h"

namespace hollin {

class Inventory;

class InventorySlot {
 public:
  InventorySlot() = default;
  InventorySlot(const InventorySlot&) = delete;
  InventorySlot& operator=(const InventorySlot&) = delete;

  bool isActive = true;

  const MergeItemPtr& Item() const { return item_; }
  bool IsEmpty() const { return item_ == nullptr; }
  // Active and empty: a slot that may receive a new item.
  bool IsAvailable() const { return isActive && IsEmpty(); }
  // Board order (row-major) within its inventory; -1 once the slot was removed from it.
  int Index() const { return index_; }

  // Clears the slot first when it holds an item (raising the cleared event), then stores the item and
  // raises the occupied event. Setting no item is the same as Clear.
  void SetItem(MergeItemPtr item);
  // Drops the item and raises the cleared event; nothing happens for an empty slot.
  void Clear();

  platform::Event<InventorySlot&, const MergeItemPtr&> OnItemSet;
  platform::Event<InventorySlot&, const MergeItemPtr&> OnItemCleared;

 private:
  friend class Inventory;

  MergeItemPtr item_;
  int index_ = -1;
  Inventory* owner_ = nullptr;
};

using InventorySlotPtr = std::shared_ptr<InventorySlot>;

}  // namespace hollin
