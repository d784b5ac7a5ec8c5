#pragma once
// A transform booster (boosterType "upgrade_booster"): its tap strikes the usable items around it (the
// eight neighbouring slots): a transformer with a follow-up item turns into it, any other item with a next
// tier in its family becomes that tier. Items it cannot change are left alone.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class TransformBoosterModule : public AbstractTriggerModule {
 public:
  explicit TransformBoosterModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
