#pragma once
// A usable consumable (ConsumableComponent and a consumable type) is used up on tap.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class ConsumableModule : public AbstractTriggerModule {
 public:
  explicit ConsumableModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
