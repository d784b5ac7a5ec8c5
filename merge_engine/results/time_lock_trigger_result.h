#pragma once
// A time lock whose unlock time is reached: applying it opens the item.

#include "merge_engine/results/trigger_result.h"

namespace hollin {

class TimeLockTriggerResult : public TriggerResult {
 public:
  explicit TimeLockTriggerResult(MergeItemPtr item) : TriggerResult(std::move(item)) {}

  bool canBeUnlocked() const { return true; }

 protected:
  bool CanApply() const override { return true; }
  void OnApply() override;
};

}  // namespace hollin
