#pragma once
// Two equal items (same family and tier, both usable) make the next tier's item in the target's slot,
// unless their config names a known cross-family item (MergeTwoCrossFamilyModule makes that one).

#include "merge_engine/modules/merge_module_collection.h"

namespace hollin {

class MergeEngine;

class MergeTwoModule : public AbstractMergeModule {
 public:
  explicit MergeTwoModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) override;
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
