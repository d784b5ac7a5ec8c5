#pragma once
// A time-skip booster's tap: the items whose waiting times it moves ahead.

#include <cstdint>
#include <vector>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/results/booster_trigger_result.h"

namespace hollin {

class TimeSkipTriggerResult : public BoosterTriggerResult {
 public:
  // `affected`: the slots whose items wait for something the skip shortens; none means nothing to skip.
  TimeSkipTriggerResult(MergeEngine& engine, MergeItemPtr booster, int64_t seconds,
                        std::vector<InventorySlotPtr> affected);

  bool CanApplyTimeSkip() const { return !slots_.empty(); }
  const std::vector<InventorySlotPtr>& AffectedInventorySlots() const { return slots_; }
  int64_t SkippedSeconds() const { return seconds_; }

 protected:
  bool CanApply() const override { return CanApplyTimeSkip() && BoosterOnBoard(); }
  // Skips the running cooldowns and time locks of the items found by Process, then uses the booster.
  void OnApply() override;

 private:
  int64_t seconds_;
  std::vector<InventorySlotPtr> slots_;
  std::vector<MergeItemPtr> items_;
};

}  // namespace hollin
