#pragma once
// An item to create when a result is applied, and where: a slot, or the item queue for none.

#include <string>

#include "merge_engine/board/inventory_slot.h"

namespace hollin {

struct ItemIdSlotPair {
  std::string templateId;
  // Null: the item goes to the grid's item queue.
  InventorySlotPtr slot;
};

}  // namespace hollin
