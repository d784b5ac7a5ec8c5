#pragma once
// A board: slots in row-major order ("board order"), `columns` wide. The inventory owns its slots and
// draws random slots with its own generator, so a seeded board is reproducible.

#include <cstdint>
#include <memory>
#include <vector>

#include "merge_engine/board/inventory_slot.h"
#include "platform/engine/event.h"
#include "platform/engine/math/vector2_int.h"
#include "platform/engine/random.h"

namespace hollin {

class Inventory {
 public:
  // `size` active empty slots; the random generator is seeded from the clock.
  Inventory(int size, int columns);
  Inventory(int size, int columns, int seed);
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;
  ~Inventory();

  const std::vector<InventorySlotPtr>& Slots() const { return slots_; }
  int Size() const { return static_cast<int>(slots_.size()); }
  int Columns() const { return columns_; }

  // (column, row) = (index mod columns, index div columns).
  platform::Vector2Int GetSlotPosition(const InventorySlot& slot) const;
  // The slot at (column, row), or null outside the board.
  InventorySlotPtr GetSlot(int column, int row) const;
  InventorySlotPtr GetSlotAt(platform::Vector2Int position) const;
  // The first slot holding this very object, or null.
  InventorySlotPtr GetItemSlot(const MergeItem* item) const;
  InventorySlotPtr GetItemSlot(const MergeItemPtr& item) const { return GetItemSlot(item.get()); }

  // Available = active and empty, everywhere below.
  InventorySlotPtr GetRandomAvailableSlot();
  InventorySlotPtr GetFirstAvailableSlot() const;
  std::vector<InventorySlotPtr> GetAllAvailableSlots() const;
  bool HasAvailableSlot() const { return FreeSlotsAmount() > 0; }
  int FreeSlotsAmount() const;

  // Clears the slot that holds the item; false when no slot does.
  bool RemoveItem(const MergeItem* item);
  bool RemoveItem(const MergeItemPtr& item) { return RemoveItem(item.get()); }

  // Appends n active empty slots.
  void GrowBy(int n);
  // Removes up to n slots from the end. Items in them are not dropped: their slots are cleared and
  // the items are returned, in board order, for the caller to place elsewhere (the item queue).
  [[nodiscard]] std::vector<MergeItemPtr> ShrinkBy(int n);

  // Raised whenever an item is put into one of the slots.
  platform::Event<InventorySlot&, const MergeItemPtr&> OnSlotOccupied;

 private:
  friend class InventorySlot;

  void Append(int n);

  int columns_;
  std::vector<InventorySlotPtr> slots_;
  platform::Rng random_;
};

}  // namespace hollin
