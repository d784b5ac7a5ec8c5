#pragma once
// The move chain: what dragging the item of slot A onto slot B does when no merge applies.

#include <memory>
#include <vector>

#include "merge_engine/modules/module_chain.h"
#include "merge_engine/results/move_result.h"

namespace hollin {

// Asked with (slotA, slotB), both not null.
using AbstractMoveModule = ChainModule<MoveResult, const InventorySlotPtr&, const InventorySlotPtr&>;

class MoveModuleCollection : public ModuleChain<AbstractMoveModule> {
 public:
  MoveModuleCollection() : ModuleChain("move") {}

  // The first applicable module's result, or a fresh invalid result.
  std::shared_ptr<MoveResult> Process(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB);
};

}  // namespace hollin
