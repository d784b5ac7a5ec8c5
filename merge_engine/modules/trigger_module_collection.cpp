#include "merge_engine/modules/trigger_module_collection.h"

namespace hollin {

bool AbstractTriggerModule::Execute(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  if (!IsApplicable(item)) return false;
  if (!Process(item, result)) return false;
  if (result == nullptr) result = std::make_shared<TriggerResult>(item);
  return true;
}

std::shared_ptr<TriggerResult> TriggerModuleCollection::Process(const MergeItemPtr& item) {
  if (item == nullptr) return nullptr;
  for (const auto& module : modules()) {
    std::shared_ptr<TriggerResult> result;
    if (module->Execute(item, result)) return result;
  }
  return nullptr;
}

}  // namespace hollin
