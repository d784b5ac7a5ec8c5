#pragma once
// Two items of one template that carry charges stack them onto the target, up to the target config's
// ItemChargesProperty limit (no limit without one).

#include "merge_engine/modules/merge_module_collection.h"

namespace hollin {

class MergeEngine;

class MergeChargesModule : public AbstractMergeModule {
 public:
  explicit MergeChargesModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) override;
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
