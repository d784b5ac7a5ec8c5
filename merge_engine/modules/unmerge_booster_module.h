/*
 * Declares the move-chain step for an unmerge booster, which judges a pair of slots and holds a
 * non-owning engine pointer, so the engine must outlive it.
 */
#pragma once
// An unmerge booster (UnmergeBoosterProperty) dropped on an item.

#include "merge_engine/modules/move_module_collection.h"

namespace hollin {

class MergeEngine;

class UnmergeBoosterModule : public AbstractMoveModule {
 public:
  explicit UnmergeBoosterModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) override;
  std::shared_ptr<MoveResult> Process(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
