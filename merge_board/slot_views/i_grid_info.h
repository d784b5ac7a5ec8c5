#pragma once
// What the slot view modules may ask of the board a slot belongs to.

namespace hollin {

class InventorySlot;
class MergeEngine;
class MergeGrid;
class MergeItem;

class IGridInfo {
 public:
  virtual ~IGridInfo() = default;
  virtual hollin::MergeEngine& GetMergeEngine() const = 0;
  // Whether the item is the one in the currently selected slot view.
  virtual bool IsItemSelected(const MergeItem* item) const = 0;
  // The selected slot, or null.
  virtual InventorySlot* GetSelectedSlot() const = 0;
  // The board itself: its display flags, its lookups and its automatic triggers. Null where there is no
  // board behind the slots.
  virtual MergeGrid* Grid() { return nullptr; }
};

}  // namespace hollin
