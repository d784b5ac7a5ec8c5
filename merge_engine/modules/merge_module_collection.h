#pragma once
// The merge chain: what dropping an item (or none, for a tap on a transformer) on a target does.

#include <memory>
#include <vector>

#include "merge_engine/modules/module_chain.h"
#include "merge_engine/results/merge_result.h"

namespace hollin {

// Asked with (dropped, target); `dropped` may be null.
using AbstractMergeModule = ChainModule<MergeResult, const MergeItemPtr&, const MergeItemPtr&>;

class MergeModuleCollection : public ModuleChain<AbstractMergeModule> {
 public:
  MergeModuleCollection() : ModuleChain("merge") {}

  // The first applicable module's result, or a fresh invalid result.
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target);
};

}  // namespace hollin
