#pragma once
// Two equal items (same family and tier, both usable) whose config names a crossFamilyMergeId make an
// item of that template in the target's slot, instead of the next tier. An id that no config has counts
// as none: it is logged once per id and the pair merges as it would without it.

#include <set>
#include <string>

#include "merge_engine/modules/merge_module_collection.h"

namespace hollin {

class MergeEngine;

class MergeTwoCrossFamilyModule : public AbstractMergeModule {
 public:
  explicit MergeTwoCrossFamilyModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) override;
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target) override;

 private:
  MergeEngine* engine_;
  std::set<std::string> reportedUnknownIds_;
};

}  // namespace hollin
