/*
 * Runs the merge and move chains and turns a missing answer into a default result, so callers need
 * no null test.
 */
#include "merge_engine/modules/merge_module_collection.h"
#include "merge_engine/modules/move_module_collection.h"

namespace hollin {

std::shared_ptr<MergeResult> MergeModuleCollection::Process(const MergeItemPtr& dropped,
                                                            const MergeItemPtr& target) {
  // Only the target is guarded, since a null dropped item is a valid question.
  auto result = target != nullptr ? FirstApplicable(dropped, target) : nullptr;
  return result != nullptr ? result : std::make_shared<MergeResult>();
}

std::shared_ptr<MoveResult> MoveModuleCollection::Process(const InventorySlotPtr& slotA,
                                                          const InventorySlotPtr& slotB) {
  // Modules dereference both slots untested, so a null one must stop here.
  auto result = slotA != nullptr && slotB != nullptr ? FirstApplicable(slotA, slotB) : nullptr;
  return result != nullptr ? result : std::make_shared<MoveResult>();
}

}  // namespace hollin
