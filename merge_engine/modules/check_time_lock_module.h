#pragma once
// An unlocking, not blocked time lock whose unlock time is reached opens.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class CheckTimeLockModule : public AbstractTriggerModule {
 public:
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;
};

}  // namespace hollin
