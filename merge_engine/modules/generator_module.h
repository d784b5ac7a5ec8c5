#pragma once
// A usable tap generator: one draw of its sequence into the available slot nearest to it, when its
// cooldown allows and, for a config that costs energy, the player has energy (or infinite energy).

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class GeneratorModule : public AbstractTriggerModule {
 public:
  explicit GeneratorModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
