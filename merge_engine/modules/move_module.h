#pragma once
// A movable item moves into an active empty slot, or swaps with a movable item.

#include "merge_engine/modules/move_module_collection.h"

namespace hollin {

class MoveModule : public AbstractMoveModule {
 public:
  bool IsApplicable(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) override;
  std::shared_ptr<MoveResult> Process(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) override;
};

}  // namespace hollin
