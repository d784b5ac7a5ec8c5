#pragma once
// A usable consumable (ConsumableComponent and a consumable type) is used up on tap.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class ConsumableModule : public AbstractTriggerModule {
 public:
  explicit ConsumableModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  bool Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
