/*
 * Adapts a module's nullable answer to a found-or-not bool with an out parameter, and ends the tap
 * chain early for a null item.
 */
#include "merge_engine/modules/trigger_module_collection.h"

namespace hollin {

bool AbstractTriggerModule::Execute(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  auto answer = TryGetResult(item);
  // On false the caller's result keeps its old value.
  if (answer == nullptr) return false;
  result = std::move(answer);
  return true;
}

std::shared_ptr<TriggerResult> TriggerModuleCollection::Process(const MergeItemPtr& item) {
  return item != nullptr ? FirstApplicable(item) : nullptr;
}

}  // namespace hollin
