// The results of the modules that run after a merge.
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_bonus_trigger_result.h"
#include "merge_engine/results/regular_bonus_trigger_result.h"

namespace hollin {

RegularBonusTriggerResult::RegularBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem,
                                                     std::vector<ItemIdSlotPair> pairs)
    : TriggerResult(std::move(mergedItem)), engine_(&engine), pairs_(std::move(pairs)) {}

// The third argument is the locked flag, so bonus items arrive unlocked. A pair whose slot is null
// goes to the queue.
void RegularBonusTriggerResult::OnApply() {
  for (const auto& pair : pairs_) ModuleUtilities::PlaceOrQueue(*engine_, pair.templateId, false, pair.slot);
}

BubbleBonusTriggerResult::BubbleBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem,
                                                   InventorySlotPtr slot, Bubble bubble)
    : TriggerResult(std::move(mergedItem)),
      engine_(&engine),
      slot_(std::move(slot)),
      bubble_(std::move(bubble)) {}

void BubbleBonusTriggerResult::OnApply() {
  // The slot was picked when the result was built and may have been filled since. Unlike the
  // regular bonus, the bubble is then dropped rather than queued.
  if (slot_ == nullptr || !slot_->IsAvailable()) return;
  MergeItemPtr item = engine_->ItemFactory().Create(bubble_.templateId);
  if (item == nullptr) return;
  // The component is filled in before the item enters the slot, so the board never holds a bubble
  // without its end time and flags.
  auto& component = item->AddComponent<BubbleComponent>();
  component.timerEndTimestamp = bubble_.timerEndTimestamp;
  component.isSpecialBubble = bubble_.isSpecialBubble;
  component.canBeBrokenWithRV = bubble_.canBeBrokenWithRV;
  slot_->SetItem(std::move(item));
}

// The comma expression sets the flag on the by-value parameter first and then moves it into the
// base, whose bubble_ is private and could not be changed from here afterwards.
SpecialBubbleBonusTriggerResult::SpecialBubbleBonusTriggerResult(MergeEngine& engine, MergeItemPtr mergedItem,
                                                                 InventorySlotPtr slot, Bubble bubble)
    : BubbleBonusTriggerResult(engine, std::move(mergedItem), std::move(slot),
                               (bubble.isSpecialBubble = true, std::move(bubble))) {}

}  // namespace hollin
