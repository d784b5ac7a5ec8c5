#pragma once
// A bubble a merge spawns: a new item inside a bubble, in one free slot.

#include <cstdint>
#include <string>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class BubbleBonusTriggerResult : public TriggerResult {
 public:
  struct Bubble {
    std::string templateId;
    // Unix seconds.
    int64_t timerEndTimestamp = 0;
    bool isSpecialBubble = false;
    bool canBeBrokenWithRV = true;
  };

  BubbleBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem, InventorySlotPtr slot,
                           Bubble bubble);

  const InventorySlotPtr& BonusItemSlot() const { return slot_; }
  const Bubble& SpawnedBubble() const { return bubble_; }

 protected:
  bool CanApply() const override { return true; }
  // A bubble lives only on the board: when its slot was taken meanwhile, none spawns.
  void OnApply() override;

 private:
  MergeEngine* engine_;
  InventorySlotPtr slot_;
  Bubble bubble_;
};

// The golden bubble: loot that a high-value video (or gems) opens.
class SpecialBubbleBonusTriggerResult : public BubbleBonusTriggerResult {
 public:
  // The bubble is marked special whatever `bubble` says.
  SpecialBubbleBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem, InventorySlotPtr slot,
                                  Bubble bubble);
};

}  // namespace hollin
