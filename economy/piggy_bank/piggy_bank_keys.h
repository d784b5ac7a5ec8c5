#pragma once
// The key items that open the bank: the non-empty slots holding the config's unlockItem, the main
// board's first, then the stash's.

#include <vector>

#include "merge_engine/board/inventory_slot.h"

namespace hollin {

std::vector<InventorySlotPtr> PiggyBankKeySlots();

}  // namespace hollin
