// The modules of the tap and automatic chains.
#include <algorithm>
#include <cstdlib>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/bonus_drops.h"
#include "merge_engine/modules/bubble_timeout_pop_module.h"
#include "merge_engine/modules/check_time_lock_module.h"
#include "merge_engine/modules/consumable_charged_generator_module.h"
#include "merge_engine/modules/consumable_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_timeout_pop_trigger_result.h"
#include "merge_engine/results/consumable_charged_generator_trigger_result.h"
#include "merge_engine/results/consumable_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"
#include "merge_engine/results/time_lock_trigger_result.h"
#include "merge_engine/sequences/item_sequence.h"

namespace hollin {
namespace {

// Null when the config is of another type. Each IsApplicable that uses this tests for it, and the
// Process methods rely on that and dereference the result directly.
const MergeItemConfig* ConfigOf(const MergeItemPtr& item) {
  return dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
}

// Consumable-charged generators draw on their charges; the plain generator modules leave them alone.
bool IsConsumableCharged(const MergeItemConfig& config) {
  return config.HasCustomProperty<ConsumableChargedGeneratorProperty>();
}

// Spending energy does nothing at 0, so a use that costs energy must be refused there.
bool CanPayEnergy(MergeEngine& engine, const MergeItemConfig& config) {
  EnergyManager& energy = engine.GetEnergyManager();
  // A config without an energy cost passes whatever the balance is. Otherwise infinite energy or
  // at least 1 is enough.
  return !config.costEnergy || energy.HasInfiniteEnergy() || energy.currentEnergy() >= 1;
}

// A tap's item goes to the available slot nearest to the generator.
InventorySlotPtr TapSlot(Inventory& inventory, const MergeItemPtr& item) {
  // Dereferences the generator's slot without a test, so the caller must already know that the
  // item is on the board. The IsApplicable methods of the tap generators check this.
  return ModuleUtilities::NearestAvailableSlot(inventory, *inventory.GetItemSlot(item));
}

// The position of the sequence a tap draws: the next one, or any one when the config spawns randomly.
int64_t TapDrawPosition(MergeEngine& engine, const MergeItemConfig& config, const ItemSequence& sequence,
                        int64_t next) {
  // The stored index plays no part in the draw when spawnRandomly is set, though the caller may go
  // on counting it.
  return config.spawnRandomly ? engine.Random().Next(0, sequence.SequenceSize()) : next;
}

// A random available slot within the automatic spawn radius, in rings around the generator (diagonals
// count as 1), or null.
InventorySlotPtr RandomSlotInReach(MergeEngine& engine, const MergeItemConfig& config,
                                   const MergeItemPtr& item) {
  Inventory& inventory = engine.GetInventory();
  // The generator must be on a slot here too, as the lookup is dereferenced at once.
  const auto origin = inventory.GetSlotPosition(*inventory.GetItemSlot(item));
  std::vector<InventorySlotPtr> inReach;
  for (const auto& slot : inventory.Slots()) {
    if (!slot->IsAvailable()) continue;
    auto position = inventory.GetSlotPosition(*slot);
    // The larger of the two offsets is the ring number. With radius 1, an offset of (1, 1) is in
    // reach, while (2, 0) is not.
    if (std::max(std::abs(position.x - origin.x), std::abs(position.y - origin.y)) <=
        config.autoGeneratorMaxSpawnRadius)
      inReach.push_back(slot);
  }
  // Returns before the draw, since an empty list has no valid index to pick.
  if (inReach.empty()) return nullptr;
  return inReach[engine.Random().Next(0, static_cast<int>(inReach.size()))];
}

}  // namespace

// The checks go from config to component to slot, and Process depends on all of them.
// Consumable-charged items are refused so that they can't be tapped here without using charges.
bool GeneratorModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->SequenceDefinition().empty() && !IsConsumableCharged(*config) &&
         item->HasComponent<GeneratorComponent>() && MergeItemExtensions::IsUsable(item) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

// Works out the whole outcome without changing the generator: the component is read as const, and
// the next index and cooldown go into the result. Each refusal returns a result made from the item
// alone, not null, so the tap still counts as answered.
std::shared_ptr<TriggerResult> GeneratorModule::Process(const MergeItemPtr& item) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<GeneratorComponent>();
  Inventory& inventory = engine_->GetInventory();
  auto nothing = std::make_shared<GeneratorTriggerResult>(item);

  auto& cooldown = engine_->SubModules().GetSubModuleInstance<ActionCooldown>(config.CooldownSubModuleId(),
                                                                              config.CooldownDefinition());
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  // Any remaining second refuses the tap, and 0 lets it through. This comes before the draw, so a
  // tap during the cooldown uses no random numbers here.
  if (cooldown.NextActivationIn(component.cooldownData, now).seconds > 0) return nothing;
  if (!CanPayEnergy(*engine_, config)) return nothing;

  // The slot is settled before the sequence is drawn, so a full board ends the tap without a draw.
  InventorySlotPtr slot = TapSlot(inventory, item);
  if (slot == nullptr) return nothing;
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(config.SequenceSubModuleId(),
                                                                            config.SequenceDefinition());
  const std::string& id = sequence.IdAt(TapDrawPosition(*engine_, config, sequence, component.index));
  if (id.empty()) return nothing;

  const int nextIndex = component.index + 1;
  // With a DrawAmount of 5, index 4 gives nextIndex 5 and the generator is used up, while index 3
  // gives 4 and it is not. An amount below 1 sets no limit.
  const bool usedUp = config.DrawAmount() >= 1 && nextIndex >= config.DrawAmount();
  // Must run before the result is built, because slot is moved away there. It gets the index of
  // the current draw, not nextIndex.
  auto bonus = BonusDrops::ForGeneratorTap(*engine_, config, component.index, slot);
  // Activate gets the old cooldown data and the same now as the check above, and what it returns
  // travels in the result. The energy cost is passed on as a flag and is not charged here.
  return std::make_shared<GeneratorTriggerResult>(
      *engine_, item, GeneratorTriggerResult::Spawn{id, config.spawnsLocked}, std::move(slot),
      std::move(bonus), config.costEnergy, nextIndex, cooldown.Activate(component.cooldownData, now), usedUp);
}

// Reads the automatic sequence, not the tap sequence, so an item with both component types can
// qualify for this module and GeneratorModule alike.
bool AutoGeneratorModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->AutoGeneratorSequenceDefinition().empty() &&
         !IsConsumableCharged(*config) && item->HasComponent<AutoGeneratorComponent>() &&
         MergeItemExtensions::IsUsable(item) && engine_->GetInventory().GetItemSlot(item) != nullptr;
}

// Differs from the tap path in that it asks for no energy, picks a random slot within the radius
// and keeps no draw index.
std::shared_ptr<TriggerResult> AutoGeneratorModule::Process(const MergeItemPtr& item) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<AutoGeneratorComponent>();
  auto nothing = std::make_shared<AutoGeneratorTriggerResult>(item);

  auto& cooldown = engine_->SubModules().GetSubModuleInstance<ActionCooldown>(
      config.AutoGeneratorCooldownSubModuleId(), config.AutoGeneratorCooldownDefinition());
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  if (cooldown.NextActivationIn(component.cooldownData, now).seconds > 0) return nothing;

  InventorySlotPtr slot = RandomSlotInReach(*engine_, config, item);
  if (slot == nullptr) return nothing;
  platform::Rng& random = engine_->Random();
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(
      config.AutoGeneratorSequenceSubModuleId(), config.AutoGeneratorSequenceDefinition());
  // The position is random whatever spawnRandomly says, as that flag is read only for taps.
  const std::string& id = sequence.IdAt(random.Next(0, sequence.SequenceSize()));
  if (id.empty()) return nothing;
  // The result takes lists, and this module fills each with one entry, so the id and the slot
  // belong together by position.
  return std::make_shared<AutoGeneratorTriggerResult>(
      *engine_, item, std::vector<std::string>{id}, config.autoGeneratorSpawnsLockedItems,
      std::vector<InventorySlotPtr>{std::move(slot)}, cooldown.Activate(component.cooldownData, now));
}

// One class serves both kinds of generator. The property's isPassiveGenerator must equal passive_,
// so a tap instance and a passive instance never accept the same item.
bool ConsumableChargedGeneratorModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  if (config == nullptr) return false;
  const auto* property = config->GetCustomProperty<ConsumableChargedGeneratorProperty>();
  // Only the sequence for this instance's mode has to be filled. A passive generator may have an
  // empty tap sequence.
  const std::string& sequence =
      passive_ ? config->AutoGeneratorSequenceDefinition() : config->SequenceDefinition();
  return property != nullptr && property->isPassiveGenerator == passive_ && !sequence.empty() &&
         item->HasComponent<ConsumableChargedGeneratorComponent>() && MergeItemExtensions::IsUsable(item) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

std::shared_ptr<TriggerResult> ConsumableChargedGeneratorModule::Process(const MergeItemPtr& item) {
  return passive_ ? ProcessPassive(item) : ProcessTap(item);
}

// No cooldown is checked here: the charges decide whether a tap may draw. Neither a next index nor
// a bonus is handed over, unlike in GeneratorModule.
std::shared_ptr<TriggerResult> ConsumableChargedGeneratorModule::ProcessTap(const MergeItemPtr& item) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<ConsumableChargedGeneratorComponent>();
  auto nothing = std::make_shared<GeneratorTriggerResult>(item);
  // Having charges and being able to pay energy are separate conditions, and a config that costs
  // energy needs both.
  if (!component.HasCharges(*config.GetCustomProperty<ConsumableChargedGeneratorProperty>())) return nothing;
  if (!CanPayEnergy(*engine_, config)) return nothing;
  InventorySlotPtr slot = TapSlot(engine_->GetInventory(), item);
  if (slot == nullptr) return nothing;
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(config.SequenceSubModuleId(),
                                                                            config.SequenceDefinition());
  // Draws by the component's own drawIndex, unless the config spawns randomly.
  const std::string& id = sequence.IdAt(TapDrawPosition(*engine_, config, sequence, component.drawIndex));
  if (id.empty()) return nothing;
  return std::make_shared<ConsumableChargedGeneratorTriggerResult>(
      *engine_, item, GeneratorTriggerResult::Spawn{id, config.spawnsLocked}, std::move(slot),
      config.costEnergy);
}

// Shares the slot choice with AutoGeneratorModule, but charges take the place of the cooldown, and
// no energy is asked for.
std::shared_ptr<TriggerResult> ConsumableChargedGeneratorModule::ProcessPassive(const MergeItemPtr& item) {
  const auto& config = *ConfigOf(item);
  const auto& component = *item->GetComponent<ConsumableChargedGeneratorComponent>();
  auto nothing = std::make_shared<AutoGeneratorTriggerResult>(item);
  if (!component.HasCharges(*config.GetCustomProperty<ConsumableChargedGeneratorProperty>())) return nothing;
  InventorySlotPtr slot = RandomSlotInReach(*engine_, config, item);
  if (slot == nullptr) return nothing;
  auto& sequence = engine_->SubModules().GetSubModuleInstance<ItemSequence>(
      config.AutoGeneratorSequenceSubModuleId(), config.AutoGeneratorSequenceDefinition());
  // Uses drawIndex directly, so passive draws follow the sequence in order, where
  // AutoGeneratorModule picks a random position.
  const std::string& id = sequence.IdAt(component.drawIndex);
  if (id.empty()) return nothing;
  return std::make_shared<PassiveConsumableChargedGeneratorTriggerResult>(
      *engine_, item, id, config.autoGeneratorSpawnsLockedItems, std::move(slot));
}

// No slot is required, unlike for the generators, since nothing here has to be placed on the
// board.
bool ConsumableModule::IsApplicable(const MergeItemPtr& item) {
  const auto* config = ConfigOf(item);
  return config != nullptr && !config->consumableType.empty() && item->HasComponent<ConsumableComponent>() &&
         MergeItemExtensions::IsUsable(item);
}

// Type and value are passed on as the config has them. This method does not check whether the type
// is a known one.
std::shared_ptr<TriggerResult> ConsumableModule::Process(const MergeItemPtr& item) {
  const auto& config = *ConfigOf(item);
  return std::make_shared<ConsumableTriggerResult>(*engine_, item, config.consumableType,
                                                   config.consumableValue);
}

// The lock must have been started, and a blocked item keeps its lock even after the time has
// passed, until the block is gone. The comparison is in milliseconds and includes the end: a
// timestamp of 5000 opens at 5000.
bool CheckTimeLockModule::IsApplicable(const MergeItemPtr& item) {
  const auto* lock = item->GetComponent<TimeLockComponent>();
  return lock != nullptr && lock->isUnlocking && !MergeItemExtensions::IsBlocked(item) &&
         ModuleUtilities::NowUnixMilliseconds() >= lock->unlockingAtTimestamp;
}

std::shared_ptr<TriggerResult> CheckTimeLockModule::Process(const MergeItemPtr& item) {
  return std::make_shared<TimeLockTriggerResult>(item);
}

// The id is taken by value and moved into the member, so the module holds its own copy. The engine
// is kept as a pointer and must outlive the module.
BubbleTimeoutPopModule::BubbleTimeoutPopModule(MergeEngine& engine, std::string unopenedBubbleItemTemplateId)
    : engine_(&engine), unopenedBubbleItemTemplateId_(std::move(unopenedBubbleItemTemplateId)) {}

// The timer is asked in seconds, unlike the time lock above, which uses milliseconds. Mixing the
// two would be wrong by a factor of 1000.
bool BubbleTimeoutPopModule::IsApplicable(const MergeItemPtr& item) {
  const auto* bubble = item->GetComponent<BubbleComponent>();
  return bubble != nullptr && bubble->IsTimerEnded(ModuleUtilities::NowUnixSeconds()) &&
         engine_->GetInventory().GetItemSlot(item) != nullptr;
}

std::shared_ptr<TriggerResult> BubbleTimeoutPopModule::Process(const MergeItemPtr& item) {
  // The slot is looked up again, and IsApplicable has just made sure that there is one. The
  // template id goes along unchecked.
  return std::make_shared<BubbleTimeoutPopTriggerResult>(
      *engine_, item, engine_->GetInventory().GetItemSlot(item), unopenedBubbleItemTemplateId_);
}

}  // namespace hollin
