// The modules of the tap and automatic chains.
#include <cstdlib>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/bubble_timeout_pop_module.h"
#include "merge_engine/modules/check_time_lock_module.h"
#include "merge_engine/modules/consumable_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_timeout_pop_trigger_result.h"
#include "merge_engine/results/consumable_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"
#include "merge_engine/results/time_lock_trigger_result.h"
#include "merge_engine/sequences/item_sequence.h"

namespace hollin {
namespace {

const MergeItemConfig* ConfigOf(const MergeItemPtr& item) {
  return dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
}

}  // namespace

bool GeneratorModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->SequenceDefinition().empty() &&
         item->HasComponent<GeneratorComponent>() && MergeItemExtensions::IsUsable(item) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

bool GeneratorModule::Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<GeneratorComponent>();
  Inventory& inventory = engine_->GetInventory();
  result = std::make_shared<GeneratorTriggerResult>(item);

  auto& cooldown = engine_->SubModules().GetSubModuleInstance<ActionCooldown>(config.CooldownSubModuleId(),
                                                                              config.CooldownDefinition());
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  if (cooldown.NextActivationIn(component.cooldownData, now).seconds > 0) return true;
  // Spending energy does nothing at 0, so the tap itself must be refused there.
  EnergyManager& energy = engine_->GetEnergyManager();
  if (config.costEnergy && !energy.HasInfiniteEnergy() && energy.currentEnergy() < 1) return true;

  InventorySlotPtr slot =
      config.spawnRandomly ? inventory.GetRandomAvailableSlot()
                           : ModuleUtilities::NearestAvailableSlot(inventory, *inventory.GetItemSlot(item));
  if (slot == nullptr) return true;
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(config.SequenceSubModuleId(),
                                                                            config.SequenceDefinition());
  const std::string& id = sequence.IdAt(component.index);
  if (id.empty()) return true;

  const int nextIndex = component.index + 1;
  const bool usedUp = config.DrawAmount() >= 1 && nextIndex >= config.DrawAmount();
  result = std::make_shared<GeneratorTriggerResult>(
      *engine_, item, GeneratorTriggerResult::Spawn{id, config.spawnsLocked}, std::move(slot),
      std::vector<InventorySlotPtr>{}, config.costEnergy, nextIndex,
      cooldown.Activate(component.cooldownData, now), usedUp);
  return true;
}

bool AutoGeneratorModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->AutoGeneratorSequenceDefinition().empty() &&
         item->HasComponent<AutoGeneratorComponent>() && MergeItemExtensions::IsUsable(item) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

bool AutoGeneratorModule::Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<AutoGeneratorComponent>();
  Inventory& inventory = engine_->GetInventory();
  result = std::make_shared<AutoGeneratorTriggerResult>(item);

  auto& cooldown = engine_->SubModules().GetSubModuleInstance<ActionCooldown>(
      config.AutoGeneratorCooldownSubModuleId(), config.AutoGeneratorCooldownDefinition());
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  if (cooldown.NextActivationIn(component.cooldownData, now).seconds > 0) return true;

  // In reach = within the spawn radius in rings around the generator (diagonals count as 1).
  const auto origin = inventory.GetSlotPosition(*inventory.GetItemSlot(item));
  std::vector<InventorySlotPtr> inReach;
  for (const auto& slot : inventory.Slots()) {
    if (!slot->IsAvailable()) continue;
    auto position = inventory.GetSlotPosition(*slot);
    if (std::max(std::abs(position.x - origin.x), std::abs(position.y - origin.y)) <=
        config.autoGeneratorMaxSpawnRadius)
      inReach.push_back(slot);
  }
  if (inReach.empty()) return true;
  platform::Rng& random = engine_->Random();
  InventorySlotPtr slot = inReach[random.Next(0, static_cast<int>(inReach.size()))];
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(
      config.AutoGeneratorSequenceSubModuleId(), config.AutoGeneratorSequenceDefinition());
  const std::string& id = sequence.IdAt(random.Next(0, sequence.SequenceSize()));
  if (id.empty()) return true;
  result = std::make_shared<AutoGeneratorTriggerResult>(
      *engine_, item, std::vector<std::string>{id}, config.autoGeneratorSpawnsLockedItems,
      std::vector<InventorySlotPtr>{std::move(slot)}, cooldown.Activate(component.cooldownData, now));
  return true;
}

bool ConsumableModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->consumableType.empty() && item->HasComponent<ConsumableComponent>() &&
         MergeItemExtensions::IsUsable(item);
}

bool ConsumableModule::Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  const auto& config = *ConfigOf(item);
  result = std::make_shared<ConsumableTriggerResult>(*engine_, item, config.consumableType,
                                                     config.consumableValue);
  return true;
}

bool CheckTimeLockModule::IsApplicable(const MergeItemPtr& item) {
  const auto* lock = item->GetComponent<TimeLockComponent>();
  return lock != nullptr && lock->isUnlocking && !MergeItemExtensions::IsBlocked(item) &&
         ModuleUtilities::NowUnixMilliseconds() >= lock->unlockingAtTimestamp;
}

bool CheckTimeLockModule::Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  result = std::make_shared<TimeLockTriggerResult>(item);
  return true;
}

BubbleTimeoutPopModule::BubbleTimeoutPopModule(MergeEngine& engine, std::string unopenedBubbleItemTemplateId)
    : engine_(&engine), unopenedBubbleItemTemplateId_(std::move(unopenedBubbleItemTemplateId)) {}

bool BubbleTimeoutPopModule::IsApplicable(const MergeItemPtr& item) {
  const auto* bubble = item->GetComponent<BubbleComponent>();
  return bubble != nullptr && bubble->IsTimerEnded(ModuleUtilities::NowUnixSeconds()) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

bool BubbleTimeoutPopModule::Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) {
  result = std::make_shared<BubbleTimeoutPopTriggerResult>(
      *engine_, item, engine_->GetInventory().GetItemSlot(item), unopenedBubbleItemTemplateId_);
  return true;
}

}  // namespace hollin
