#pragma once
// After a merge: every bonus group that rewards the merged item on this grid may drop one of its
// entries (see BonusGroupConfig). The grid is named by the engine's grid name.

#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class BonusTriggerModule : public AbstractTriggerModule {
 public:
  // Both must outlive the module; the configuration is read at each merge, so live overrides apply.
  BonusTriggerModule(MergeEngine& engine, const BonusConfiguration& configuration)
      : engine_(&engine), configuration_(&configuration) {}
  // Some group rewards the item on this grid.
  bool IsApplicable(const MergeItemPtr& item) override;
  // A RegularBonusTriggerResult, with no pairs when every group's chance failed.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
  const BonusConfiguration* configuration_;
};

}  // namespace hollin
