#pragma once
// A member of a tap or automatic chain, or one of the modules a grid runs on its own after a merge.

#include <memory>

#include "merge_engine/modules/module_chain.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

// Asked with the tapped (or checked) item. Its Process always answers once applicable: a result with
// nothing to do is an empty base TriggerResult.
class AbstractTriggerModule : public ChainModule<TriggerResult, const MergeItemPtr&> {
 public:
  // For a module run on its own: true when it applied, and the result is then set.
  bool Execute(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result);
};

}  // namespace hollin
