#include <stdexcept>

#include "merge_engine/modules/merge_module_collection.h"
#include "merge_engine/modules/move_module_collection.h"

namespace hollin {

void MergeModuleCollection::AddModule(std::unique_ptr<AbstractMergeModule> module) {
  if (module == nullptr) throw std::invalid_argument("a merge chain module is null");
  modules_.push_back(std::move(module));
}

std::shared_ptr<MergeResult> MergeModuleCollection::Process(const MergeItemPtr& dropped,
                                                            const MergeItemPtr& target) {
  if (target != nullptr) {
    for (const auto& module : modules_) {
      if (module->IsApplicable(dropped, target)) {
        if (auto result = module->Process(dropped, target)) return result;
      }
    }
  }
  return std::make_shared<MergeResult>();
}

void MoveModuleCollection::AddModule(std::unique_ptr<AbstractMoveModule> module) {
  if (module == nullptr) throw std::invalid_argument("a move chain module is null");
  modules_.push_back(std::move(module));
}

std::shared_ptr<MoveResult> MoveModuleCollection::Process(const InventorySlotPtr& slotA,
                                                          const InventorySlotPtr& slotB) {
  if (slotA != nullptr && slotB != nullptr) {
    for (const auto& module : modules_) {
      if (module->IsApplicable(slotA, slotB)) {
        if (auto result = module->Process(slotA, slotB)) return result;
      }
    }
  }
  return std::make_shared<MoveResult>();
}

}  // namespace hollin
