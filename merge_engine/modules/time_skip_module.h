#pragma once
// A time-skip booster (boosterType "timeskip", boosterValue = whole seconds): its tap moves the waiting
// times of the board's items that many seconds ahead: running tap and automatic cooldowns and running
// time locks, each unless its config ignores time skips. Blocked and bubbled items are left alone.
// A boosterValue that is not a positive number logs an error and the tap does nothing.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class TimeSkipModule : public AbstractTriggerModule {
 public:
  explicit TimeSkipModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
