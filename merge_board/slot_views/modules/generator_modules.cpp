// The modules of generators and time locks: their bars, countdown, charged backgrounds and markers,
// and the automatic triggers for the moment their state changes.

#include <algorithm>
#include <limits>

#include "economy/doobering/resource_doobering_helper.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/progress_bar_component.h"
#include "merge_board/slot_views/i_item_component.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "merge_board/slot_views/modules/slot_view_modules.h"
#include "merge_board/slot_views/timers/cooldown_progress_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"

namespace hollin {
namespace {

// Seconds left and total of a cooldown; a side the item lacks is never ready.
struct Cooldown {
  // A side left at these defaults keeps Ready() false, so the charged backgrounds below can't
  // mistake a missing side for a finished cooldown.
  float left = std::numeric_limits<float>::max();
  float total = std::numeric_limits<float>::max();
  // The exact comparison works because a service value of 0 converts to exactly 0.0f; a negative
  // value would count as not ready.
  bool Ready() const { return left == 0; }
};

Cooldown FromService(const CooldownTime& time) {
  return {static_cast<float>(time.secondsLeft), static_cast<float>(time.period)};
}

}  // namespace

// Tries time lock, reward and generator in that order, and the first that fits ends the call, so a
// time-locked generator shows its lock and none of its cooldowns.
void GeneratorComponentsModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || isBlocked || isLocked || isInBubble) return;
  MergeItemService* service = Context().mergeItemService;
  const bool visuals = ShowGeneratorSlotAdditionalVisuals();
  if (item->HasComponent<TimeLockComponent>()) {
    if (service != nullptr) TimeLock(*item, *service);
    return;
  }
  // A reward has no cooldown to ask for, so both sides are passed as ready and the haunted visuals
  // appear whichever side their property follows.
  if (item->ItemConfig()->GetCustomProperty<RewardCustomProperty>() != nullptr) {
    if (visuals) {
      if (CostsEnergy(*item)) AddComponentToResults<RequiresEnergyComponent>();
      AddHauntedVisuals(*item, true, true);
    }
    return;
  }
  const bool generator = item->HasComponent<GeneratorComponent>();
  const bool autoGenerator = item->HasComponent<AutoGeneratorComponent>();
  if (!generator && !autoGenerator) return;

  Cooldown active, passive;
  if (service != nullptr) {
    if (generator) active = FromService(service->GetGeneratorCooldownTime(*item));
    if (autoGenerator) passive = FromService(service->GetAutoGeneratorCooldownTime(*item));
  }
  auto* background = AddComponentToResults<BackgroundComponent>();
  // Looked up, not added: the picture has to come from a module that ran earlier, and without one
  // the greying and the highlight change are skipped.
  IItemComponent* itemComponent = GetAlreadyAddedComponent<IItemComponent>();
  const bool costsEnergy = CostsEnergy(*item);
  // The first match wins. With active at 0 s and passive at 40 s, an item that costs energy gets
  // the active background, while one that costs none matches no branch and keeps its background. A
  // plain generator with 30 s left has passive at the maximum, so neither side is ready and its
  // picture turns grey.
  if (visuals && active.Ready() && passive.Ready()) {
    if (background != nullptr) background->SetActiveAndPassiveGenerator();
  } else if (costsEnergy && visuals && active.Ready()) {
    if (background != nullptr) background->SetActiveGenerator();
  } else if (visuals && passive.Ready()) {
    if (background != nullptr) background->SetPassiveGenerator();
  } else if (!active.Ready() && !passive.Ready() && itemComponent != nullptr) {
    itemComponent->SetGrayscale(true);
  }
  if (visuals && costsEnergy && active.Ready()) AddComponentToResults<RequiresEnergyComponent>();
  AddHauntedVisuals(*item, active.Ready(), passive.Ready());
  if (service != nullptr && itemComponent != nullptr && service->IsGeneratorOverridden(item->TemplateId())) {
    itemComponent->EnableHighlightOverride(false);
  }
  // The two sides use different bar types, so an item cooling down on both can show both bars at
  // once.
  if (generator && !active.Ready()) {
    if (auto* bar = AddComponentToResults<CooldownProgressComponent>()) {
      bar->Init(active.left, active.total);
      bar->SetEnergy();
    }
  }
  if (autoGenerator && !passive.Ready()) {
    if (auto* bar = AddComponentToResults<CooldownProgressSecondaryComponent>())
      bar->Init(passive.left, passive.total);
  }
  // A ready passive side registers with 0 seconds, so it is due at once. Without the service
  // passive.left is still the float maximum, which must not be scheduled.
  if (autoGenerator && service != nullptr) RegisterTrigger(*item, passive.left);
}

// An unlock with 25 of 60 s left gives a bar set to 25 and 60, a countdown from 25 and a trigger
// in 25 s. Before the unlock starts the bar is stopped and has no countdown; at 0 s or less it is
// full, again with no countdown.
void GeneratorComponentsModule::TimeLock(MergeItem& item, MergeItemService& service) {
  const TimeLockInfo lock = service.GetTimeLockInfo(item);
  const auto secondsLeft = static_cast<float>(lock.secondsLeft);
  if (auto* bar = AddComponentToResults<CooldownProgressComponent>()) {
    bar->Init(secondsLeft, lock.duration);
    bar->SetUnlock();
    if (!lock.isUnlocking) {
      bar->Stop();
    } else if (lock.secondsLeft <= 0) {
      bar->SetFull();
    }
  }
  if (lock.isUnlocking && lock.secondsLeft > 0) {
    if (auto* countdown = AddComponentToResults<CountdownLabelComponent>()) countdown->Init(secondsLeft);
  }
  // Also before the unlock starts: the automatic chain retries such items every second.
  RegisterTrigger(item, secondsLeft);
}

void ConsumableChargedGeneratorProgressModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || dynamic_cast<const MergeItemConfig*>(item->ItemConfig()) == nullptr) return;
  if (isBlocked || isInBubble) return;
  // Both halves are needed: the component holds this item's amount and draw index, the property
  // the rules they are measured against.
  const auto* charged = item->GetComponent<ConsumableChargedGeneratorComponent>();
  const auto* property = item->ItemConfig()->GetCustomProperty<ConsumableChargedGeneratorProperty>();
  if (charged == nullptr || property == nullptr) return;

  auto* background = GetAlreadyAddedComponent<BackgroundComponent>();
  // This one count feeds both the charge check and the bar, so background, grey state and progress
  // agree with each other.
  int consumables = charged->consumableAmount;
  // What is still flying towards the item is not shown as gathered yet.
  if (property->DooberingHelper) consumables = property->DooberingHelper->GetVisualBalance(consumables);
  const bool active =
      ConsumableChargedGeneratorComponent::HasCharges(*property, consumables, charged->drawIndex);
  if (background != nullptr) {
    background->SetShine(active);
    if (active) {
      background->SetActiveGenerator();
    } else {
      background->SetDefault();
    }
  }
  // There is no cooldown to wait for, hence 0 seconds. As `active` comes from the shown balance,
  // consumables still in flight don't set off the trigger.
  if (active && property->isPassiveGenerator) RegisterTrigger(*item, 0);
  if (auto* bar = AddComponentToResults<ProgressBarComponent>()) {
    const CycleChargeInfoResult cycle =
        ConsumableChargedGeneratorComponent::CycleChargeInfo(*property, consumables, charged->drawIndex);
    // The casts avoid integer division: 3 of 12 gives 0.25. A cycle that needs nothing gives 0
    // instead of dividing by zero, and 15 of 12 is clamped to 1.
    const float progress =
        cycle.needed > 0 ? static_cast<float>(cycle.gathered) / static_cast<float>(cycle.needed) : 0.0f;
    bar->SetProgress(std::clamp(progress, 0.0f, 1.0f));
  }
  // Sets the grey state both ways, so a picture greyed earlier gets its colour back once there are
  // charges.
  if (auto* itemComponent = GetAlreadyAddedComponent<IItemComponent>()) itemComponent->SetGrayscale(!active);
  if (active) {
    if (CostsEnergy(*item)) AddComponentToResults<RequiresEnergyComponent>();
    // Exactly one of the two flags is true, so the visuals appear only if their property follows
    // the kind of generator this is.
    AddHauntedVisuals(*item, !property->isPassiveGenerator, property->isPassiveGenerator);
  }
}

}  // namespace hollin
