// The tap boosters: time skip, energy regeneration and transform.
#include <cstdlib>
#include <optional>
#include <string_view>

#include "frame/log/log.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/energy_regeneration_booster_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/modules/time_skip_module.h"
#include "merge_engine/modules/transform_booster_module.h"
#include "merge_engine/results/energy_regeneration_booster_trigger_result.h"
#include "merge_engine/results/time_skip_trigger_result.h"
#include "merge_engine/results/transform_booster_trigger_result.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"

namespace hollin {
namespace {

// Matched against boosterType in the item configs, so these must stay as the content spells them.
constexpr const char* TIME_SKIP_BOOSTER = "timeskip";
constexpr const char* ENERGY_REGENERATION_BOOSTER = "energyregenerationbooster";
constexpr const char* TRANSFORM_BOOSTER = "upgrade_booster";

// Null when the item's config is of another class. The item itself is dereferenced and must not be
// null.
const MergeItemConfig* ConfigOf(const MergeItemPtr& item) {
  return dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
}

// A usable booster of that type on this board.
bool IsUsableBoosterOf(MergeEngine& engine, const MergeItemPtr& item, const char* type) {
  const auto* config = ConfigOf(item);
  // The slot test also serves TransformBoosterModule, whose Process dereferences the booster's
  // slot without checking it again.
  return config != nullptr && config->boosterType == type && MergeItemExtensions::IsUsable(item) &&
         engine.GetInventory().GetItemSlot(item) != nullptr;
}

// Positive whole numbers only; anything else is a content error the caller reports.
std::optional<int> PositiveInt(std::string_view text) {
  std::optional<int> value = platform::TryParseInt(text);
  return value && *value > 0 ? value : std::nullopt;
}

// Expects a booster that passed IsUsableBoosterOf, since its config is used here without a null
// check.
void ReportBadValue(const MergeItemPtr& booster, const char* expected) {
  Log::Error("{0}: boosterValue \"{1}\" is not {2}; the booster does nothing", booster->TemplateId(),
             ConfigOf(booster)->boosterValue, expected);
}

// Whether the skip would shorten something this item waits for.
bool WaitsForTime(MergeEngine& engine, const MergeItem& item, const MergeItemConfig& config, int64_t now) {
  // Looks at three waits in turn: the tap cooldown, the automatic cooldown and the time lock. Each
  // has its own ignore flag in the config, so an item whose generator ignores the skip can still
  // count because of its lock. The first wait found is enough.
  auto& cooldowns = engine.SubModules();
  const auto* generator = item.GetComponent<GeneratorComponent>();
  // More than 0 seconds to the next activation means the cooldown is still running; a generator
  // that could act right now has nothing to gain.
  if (generator != nullptr && !config.generatorIgnoreTimeSkip &&
      cooldowns
              .GetSubModuleInstance<ActionCooldown>(config.CooldownSubModuleId(), config.CooldownDefinition())
              .NextActivationIn(generator->cooldownData, now)
              .seconds > 0)
    return true;
  const auto* autoGenerator = item.GetComponent<AutoGeneratorComponent>();
  if (autoGenerator != nullptr && !config.autoGeneratorIgnoreTimeSkip &&
      cooldowns
              .GetSubModuleInstance<ActionCooldown>(config.AutoGeneratorCooldownSubModuleId(),
                                                    config.AutoGeneratorCooldownDefinition())
              .NextActivationIn(autoGenerator->cooldownData, now)
              .seconds > 0)
    return true;
  const auto* lock = item.GetComponent<TimeLockComponent>();
  // A lock that is not unlocking has no running timer to shorten. Its timestamp is in milliseconds
  // while now is in seconds, hence the factor: at now 1000, a lock ending at 1000500 still waits,
  // because 1000500 is above 1000000.
  return lock != nullptr && lock->isUnlocking && !config.timeLockIgnoreTimeSkip &&
         lock->unlockingAtTimestamp > now * 1000;
}

}  // namespace

bool TimeSkipModule::IsApplicable(const MergeItemPtr& item) {
  return IsUsableBoosterOf(*engine_, item, TIME_SKIP_BOOSTER);
}

// Collects the slots whose items wait for time and passes them on with the seconds; the skip
// itself is left to TimeSkipTriggerResult. The list may be empty, and the result is made all the
// same.
std::shared_ptr<TriggerResult> TimeSkipModule::Process(const MergeItemPtr& item) {
  std::optional<int> seconds = PositiveInt(ConfigOf(item)->boosterValue);
  if (!seconds) {
    ReportBadValue(item, "a number of seconds");
    // The module has already said it applies, so it must still answer; the base result is the
    // answer that does nothing.
    return std::make_shared<TriggerResult>(item);
  }
  // Read once, so that every item is compared with the same moment.
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  std::vector<InventorySlotPtr> affected;
  for (const auto& slot : engine_->GetInventory().Slots()) {
    const MergeItemPtr& other = slot->Item();
    // IsUsable would be the wrong test here, as it rules out time-locked items, which are among
    // those the skip is for. Items with a LockedComponent are let through as well.
    if (other == nullptr || other == item || MergeItemExtensions::IsBlocked(other) ||
        MergeItemExtensions::IsInBubble(other))
      continue;
    const auto* config = ConfigOf(other);
    if (config != nullptr && WaitsForTime(*engine_, *other, *config, now)) affected.push_back(slot);
  }
  return std::make_shared<TimeSkipTriggerResult>(*engine_, item, *seconds, std::move(affected));
}

bool EnergyRegenerationBoosterModule::IsApplicable(const MergeItemPtr& item) {
  return IsUsableBoosterOf(*engine_, item, ENERGY_REGENERATION_BOOSTER);
}

// Reads boosterValue as two or three numbers split by colons. "10:60" gives period 10, charges 1
// and seconds 60; "10:5:60" gives period 10, charges 5 and seconds 60. One bad part rejects the
// whole value.
std::shared_ptr<TriggerResult> EnergyRegenerationBoosterModule::Process(const MergeItemPtr& item) {
  const auto parts = platform::Split(ConfigOf(item)->boosterValue, ':', platform::SplitOptions::TrimEntries);
  // Any other number of parts leaves period empty, which is how a wrong shape reaches the shared
  // check below.
  std::optional<int> period =
      parts.size() == 2 || parts.size() == 3 ? PositiveInt(parts.front()) : std::nullopt;
  // The two-part form has no charges, so it counts as 1.
  std::optional<int> charges = parts.size() == 3 ? PositiveInt(parts[1]) : std::optional<int>(1);
  // Read after period has succeeded, which proves there are at least two parts, so back() is
  // neither missing nor the same part as front().
  std::optional<int> seconds = period ? PositiveInt(parts.back()) : std::nullopt;
  if (!period || !charges || !seconds) {
    ReportBadValue(item, "\"period:seconds\" or \"period:charges:seconds\"");
    return std::make_shared<TriggerResult>(item);
  }
  return std::make_shared<EnergyRegenerationBoosterTriggerResult>(*engine_, item, *period, *charges,
                                                                  *seconds);
}

bool TransformBoosterModule::IsApplicable(const MergeItemPtr& item) {
  return IsUsableBoosterOf(*engine_, item, TRANSFORM_BOOSTER);
}

// Sorts the usable items around the booster into two lists, upgrades to the next tier and
// transforms, with each item in at most one of them. Nothing on the board changes here; the lists
// go to the result, even when both are empty.
std::shared_ptr<TriggerResult> TransformBoosterModule::Process(const MergeItemPtr& item) {
  Inventory& inventory = engine_->GetInventory();
  IMergeItemFactory& factory = engine_->ItemFactory();
  // Relies on IsApplicable having just found a slot for the booster, so the item must not leave
  // the board between the two calls.
  const auto origin = inventory.GetSlotPosition(*inventory.GetItemSlot(item));
  std::vector<TransformBoosterTriggerResult::Upgrade> upgrades;
  std::vector<TransformBoosterTriggerResult::Transform> transforms;
  for (const auto& slot : inventory.Slots()) {
    const MergeItemPtr& other = slot->Item();
    // The booster lies within its own range, so it has to be left out by name.
    if (other == nullptr || other == item || !MergeItemExtensions::IsUsable(other)) continue;
    const auto position = inventory.GetSlotPosition(*slot);
    // Each axis is tested alone, so diagonal neighbours count: from (3, 3), the slot at (4, 2) is
    // in reach and (5, 3) is not. That makes at most eight targets.
    if (std::abs(position.x - origin.x) > 1 || std::abs(position.y - origin.y) > 1) continue;
    if (MergeItemExtensions::IsTransformer(other)) {
      // A transformer is dealt with in this branch alone. If it has no such property, or the
      // factory has no config for the target id, it is left as it is and does not fall back to a
      // tier upgrade.
      const auto* into = other->ItemConfig()->GetCustomProperty<TransformsIntoItemProperty>();
      if (into != nullptr && factory.FindConfigForTemplate(into->transformsIntoId) != nullptr)
        transforms.push_back({slot, other});
    } else if (ItemConfigPtr next = factory.FindConfigByTypeAndTier(other->Family(), other->Tier() + 1)) {
      // Reached when the factory has a config for the same family one tier up: a tier 4 item is
      // listed if a tier 5 exists, and an item at the top of its family is passed over. The config
      // found is kept, so the result need not look it up again.
      upgrades.push_back({slot, other, std::move(next)});
    }
  }
  return std::make_shared<TransformBoosterTriggerResult>(*engine_, item, std::move(upgrades),
                                                         std::move(transforms));
}

}  // namespace hollin
