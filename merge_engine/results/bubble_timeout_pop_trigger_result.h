#pragma once
// A bubble whose time ran out: it pops into the unopened-bubble item.

#include <string>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class BubbleTimeoutPopTriggerResult : public TriggerResult {
 public:
  BubbleTimeoutPopTriggerResult(MergeEngine& engine, MergeItemPtr bubble, InventorySlotPtr slot,
                                std::string unopenedTemplateId);

  const InventorySlotPtr& Slot() const { return slot_; }

 protected:
  bool CanApply() const override { return true; }
  void OnApply() override;

 private:
  MergeEngine* engine_;
  InventorySlotPtr slot_;
  std::string unopenedTemplateId_;
};

}  // namespace hollin
