// The results of the tap boosters.
#include <algorithm>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/energy_regeneration_booster_trigger_result.h"
#include "merge_engine/results/time_skip_trigger_result.h"
#include "merge_engine/results/transform_booster_trigger_result.h"

namespace hollin {
namespace {

// Moving every running clock of a cooldown back is the same as that much time having passed.
void SkipCooldown(CooldownData& data, int64_t seconds) {
  // Zero means the clock is not running and must stay zero. An end of 1000 skipped by 300 becomes
  // 700, so at time 800 the cooldown is already over.
  if (data.cooldownEndTimestamp != 0) data.cooldownEndTimestamp -= seconds;
  if (data.chargingTimestamp != 0) data.chargingTimestamp -= seconds;
}

}  // namespace

// Looks the booster up by item rather than by a remembered slot, so one that was merely moved
// still counts as present.
bool BoosterTriggerResult::BoosterOnBoard() const {
  return engine_->GetInventory().GetItemSlot(TriggeredItem()) != nullptr;
}

void BoosterTriggerResult::ConsumeBooster() {
  const MergeItemPtr& booster = TriggeredItem();
  auto* charges = booster->GetComponent<ItemWithChargesComponent>();
  // With 3 charges left the count drops to 2 and the booster stays. With 1 left it drops to 0 and
  // falls through to the despawn, as does a booster without the component.
  if (charges != nullptr && --charges->chargesLeft > 0) return;
  ModuleUtilities::DespawnAndTransformInto(booster, *engine_);
}

TimeSkipTriggerResult::TimeSkipTriggerResult(MergeEngine& engine, MergeItemPtr booster, int64_t seconds,
                                             std::vector<InventorySlotPtr> affected)
    : BoosterTriggerResult(engine, std::move(booster)), seconds_(seconds), slots_(std::move(affected)) {
  // The items are captured now, so one that changes slot before the result is applied still gets
  // its skip. The loop reads slots_ because the parameter has been moved from.
  for (const auto& slot : slots_) items_.push_back(slot->Item());
}

// Each of the three clocks is checked on its own, so an item with both a generator and a time lock
// has both moved, unless its config exempts one of them.
void TimeSkipTriggerResult::OnApply() {
  for (const auto& item : items_) {
    const auto* config = dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
    if (config == nullptr) continue;
    auto* generator = item->GetComponent<GeneratorComponent>();
    if (generator != nullptr && !config->generatorIgnoreTimeSkip)
      SkipCooldown(generator->cooldownData, seconds_);
    auto* autoGenerator = item->GetComponent<AutoGeneratorComponent>();
    if (autoGenerator != nullptr && !config->autoGeneratorIgnoreTimeSkip)
      SkipCooldown(autoGenerator->cooldownData, seconds_);
    auto* lock = item->GetComponent<TimeLockComponent>();
    // A lock whose unlocking has not started has no running clock to move. The lock's timestamp is
    // in milliseconds, unlike the cooldowns, so a skip of 60 seconds subtracts 60000.
    if (lock != nullptr && lock->isUnlocking && !config->timeLockIgnoreTimeSkip)
      lock->unlockingAtTimestamp -= seconds_ * 1000;
  }
  ConsumeBooster();
}

EnergyRegenerationBoosterTriggerResult::EnergyRegenerationBoosterTriggerResult(MergeEngine& engine,
                                                                               MergeItemPtr booster,
                                                                               int coolDownTime,
                                                                               int chargesPerCoolDownTime,
                                                                               int64_t durationSeconds)
    : BoosterTriggerResult(engine, std::move(booster)),
      coolDownTime_(coolDownTime),
      charges_(chargesPerCoolDownTime),
      duration_(durationSeconds) {}

void EnergyRegenerationBoosterTriggerResult::OnApply() {
  EnergyManager& energy = Engine().GetEnergyManager();
  // Taking the later of now and the running end makes durations add up. At time 1000 with an
  // override ending at 1300, a duration of 600 gives 1900; with one that ended at 800, it gives
  // 1600.
  const int64_t from = std::max(ModuleUtilities::NowUnixSeconds(), energy.GetData().overrideEndTimestamp);
  energy.SetCoolDownOverride(from + duration_, coolDownTime_, charges_);
  ConsumeBooster();
}

TransformBoosterTriggerResult::TransformBoosterTriggerResult(MergeEngine& engine, MergeItemPtr booster,
                                                             std::vector<Upgrade> upgrades,
                                                             std::vector<Transform> transforms)
    : BoosterTriggerResult(engine, std::move(booster)),
      upgrades_(std::move(upgrades)),
      transforms_(std::move(transforms)) {
  // These slot lists are built from the members, since the parameters are empty after the moves
  // above.
  for (const auto& upgrade : upgrades_) upgradedSlots_.push_back(upgrade.slot);
  for (const auto& transform : transforms_) transformedSlots_.push_back(transform.slot);
}

void TransformBoosterTriggerResult::OnApply() {
  for (const auto& upgrade : upgrades_) {
    // The upgrade was worked out for this very item. If the slot has been emptied or holds another
    // item by now, it is left as it is, and the booster is still used up.
    if (upgrade.slot->Item() == upgrade.item)
      upgrade.slot->SetItem(Engine().ItemFactory().Create(upgrade.into));
  }
  for (const auto& transform : transforms_) {
    if (transform.slot->Item() == transform.item)
      ModuleUtilities::DespawnAndTransformInto(transform.item, Engine());
  }
  // Used last, after the neighbours have changed, and once per tap however many of them were
  // struck.
  ConsumeBooster();
}

}  // namespace hollin
