#pragma once
// A tap or automatic chain: its modules in order; the first that applies decides.

#include <memory>
#include <vector>

#include "merge_engine/modules/abstract_trigger_module.h"
#include "merge_engine/modules/module_chain.h"

namespace hollin {

class TriggerModuleCollection : public ModuleChain<AbstractTriggerModule> {
 public:
  TriggerModuleCollection() : ModuleChain("trigger") {}

  // The result of the first module that applies, or null; the board is not changed.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item);
};

}  // namespace hollin
