#pragma once
// The bonus items one merge drops: each into its slot, or into the grid's item queue.

#include <vector>

#include "merge_engine/results/item_id_slot_pair.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class RegularBonusTriggerResult : public TriggerResult {
 public:
  RegularBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem, std::vector<ItemIdSlotPair> pairs);

  // A null slot sends the item to the queue.
  const std::vector<ItemIdSlotPair>& ItemIdSlotPairs() const { return pairs_; }

 protected:
  bool CanApply() const override { return !pairs_.empty(); }
  // An item whose slot was taken meanwhile is queued too.
  void OnApply() override;

 private:
  MergeEngine* engine_;
  std::vector<ItemIdSlotPair> pairs_;
};

}  // namespace hollin
