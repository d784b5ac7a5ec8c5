#pragma once
// A transformer target: a dropped item it still needs feeds it; with no dropped item, a transformer
// whose needs are all met transforms into its TransformsIntoItemProperty item.

#include "merge_engine/modules/merge_module_collection.h"

namespace hollin {

class MergeEngine;

class TransformerModule : public AbstractMergeModule {
 public:
  explicit TransformerModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) override;
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
