// The modules a grid runs once after each merge: bonus items, the regular bubble, the special bubble.
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/modules/bonus_drops.h"
#include "merge_engine/modules/bonus_trigger_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/modules/spawn_bubble_item_module.h"
#include "merge_engine/modules/spawn_special_bubble_item_module.h"
#include "merge_engine/results/bubble_bonus_trigger_result.h"
#include "merge_engine/results/regular_bonus_trigger_result.h"

namespace hollin {

// Makes no draw: the chances are rolled in Process, so a true answer here can still end in a
// result without items.
bool BonusTriggerModule::IsApplicable(const MergeItemPtr& item) {
  if (item == nullptr) return false;
  for (const auto& group : configuration_->bonusGroupConfigs) {
    if (group.AppliesTo(engine_->GridName(), *item->ItemConfig())) return true;
  }
  return false;
}

std::shared_ptr<TriggerResult> BonusTriggerModule::Process(const MergeItemPtr& item) {
  // One BonusDrops serves all groups of this merge, so two groups cannot be given the same slot.
  BonusDrops drops(*engine_);
  for (const auto& group : configuration_->bonusGroupConfigs) {
    // AppliesTo comes first so that a group for other items or grids uses up no draw. Swapping the
    // two tests would change the sequence a seeded engine produces.
    if (!group.AppliesTo(engine_->GridName(), *item->ItemConfig()) || !drops.Roll(group.chanceToSpawn))
      continue;
    // Built in the order of the entries, so the picked index fits both lists.
    std::vector<float> weights;
    for (const auto& entry : group.bonusGroupEntries) weights.push_back(entry.itemWeightIfMultiple);
    const auto& entry = group.bonusGroupEntries[static_cast<std::size_t>(drops.PickIndex(weights))];
    drops.Add(entry.bonusItemId, entry.quantity, group.sendToQueueIfFull);
  }
  return std::make_shared<RegularBonusTriggerResult>(*engine_, item, drops.TakeItems());
}

// The chance is drawn here and not in Process, so each call with an item uses up a draw, and a
// second call for the same merge may answer differently.
bool SpawnBubbleItemModule::IsApplicable(const MergeItemPtr& item) {
  return item != nullptr &&
         BonusDrops::DrawBelow(engine_->Random(), bubbleConfig_->GetChance(*item->ItemConfig()));
}

std::shared_ptr<TriggerResult> SpawnBubbleItemModule::Process(const MergeItemPtr& item) {
  auto nothing = std::make_shared<TriggerResult>(item);
  // The slot is chosen but not filled; that is left to the result. A bubble needs a single slot,
  // so a temporary BonusDrops is enough. On a full board the won draw leads to an empty result.
  InventorySlotPtr slot = BonusDrops(*engine_).TakeSlot();
  if (slot == nullptr) return nothing;
  // The bubble holds the template of the merged item and gets an absolute end time in Unix
  // seconds: with a duration of 60, one made at 1000 ends at 1060.
  return std::make_shared<BubbleBonusTriggerResult>(
      *engine_, item, std::move(slot),
      BubbleBonusTriggerResult::Bubble{
          item->TemplateId(), ModuleUtilities::NowUnixSeconds() + bubbleConfig_->bubbleDurationSeconds});
}

bool SpawnSpecialBubbleItemModule::IsApplicable(const MergeItemPtr& item) {
  if (item == nullptr || bubbleConfig_->IsExcluded(*item->ItemConfig())) return false;
  // When the first test is true the chance is not drawn at all, so the number of draws taken from
  // the engine depends on it.
  return specialConfig_->HighRevenueRvAvailable() ||
         BonusDrops::DrawBelow(engine_->Random(), bubbleConfig_->GetChance(*item->ItemConfig()));
}

std::shared_ptr<TriggerResult> SpawnSpecialBubbleItemModule::Process(const MergeItemPtr& item) {
  auto nothing = std::make_shared<TriggerResult>(item);
  InventorySlotPtr slot = BonusDrops(*engine_).TakeSlot();
  if (slot == nullptr) return nothing;
  std::string id = specialConfig_->GetRandomItemId(engine_->Random());
  // The slot draw is already spent at this point, but nothing has been placed, so giving up leaves
  // the board as it was.
  if (id.empty()) return nothing;
  return std::make_shared<SpecialBubbleBonusTriggerResult>(
      *engine_, item, std::move(slot),
      BubbleBonusTriggerResult::Bubble{
          std::move(id), ModuleUtilities::NowUnixSeconds() + bubbleConfig_->bubbleDurationSeconds, true,
          specialConfig_->HighRevenueRvAvailable()});
}

}  // namespace hollin
