#include "merge_engine/modules/merge_module_collection.h"
#include "merge_engine/modules/move_module_collection.h"

namespace hollin {

std::shared_ptr<MergeResult> MergeModuleCollection::Process(const MergeItemPtr& dropped,
                                                            const MergeItemPtr& target) {
  if (target != nullptr) {
    for (const auto& module : modules()) {
      if (module->IsApplicable(dropped, target)) {
        if (auto result = module->Process(dropped, target)) return result;
      }
    }
  }
  return std::make_shared<MergeResult>();
}

std::shared_ptr<MoveResult> MoveModuleCollection::Process(const InventorySlotPtr& slotA,
                                                          const InventorySlotPtr& slotB) {
  if (slotA != nullptr && slotB != nullptr) {
    for (const auto& module : modules()) {
      if (module->IsApplicable(slotA, slotB)) {
        if (auto result = module->Process(slotA, slotB)) return result;
      }
    }
  }
  return std::make_shared<MoveResult>();
}

}  // namespace hollin
