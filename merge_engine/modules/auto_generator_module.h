#pragma once
// An automatic generator produces one item of its sequence, drawn at random, into a random available
// slot within its spawn radius, whenever its cooldown allows.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class AutoGeneratorModule : public AbstractTriggerModule {
 public:
  explicit AutoGeneratorModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
