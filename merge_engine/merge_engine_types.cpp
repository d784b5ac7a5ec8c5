/*
 * Fills the registries through which saves and content name classes of the merge engine.
 * Components and properties go through Add, which enters each class in two registries, while
 * config classes go straight to the config collection. RegisterMergeEngineTypes is the way in from
 * outside and runs the whole list once, however often it is called.
 */
#include "merge_engine/merge_engine_types.h"

#include <string>

#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/generator_bonus_property.h"
#include "merge_engine/configs/properties/item_charges_property.h"
#include "merge_engine/configs/properties/not_disposable_item_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/properties/sprite_override_custom_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/configs/properties/unmerge_booster_property.h"
#include "merge_engine/configs/sprite_overrides_config.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace {

// Used both as the prefix of the full type names and as the assembly name, so a change here alters
// both parts of what dynamic item records have to match.
constexpr const char* ASSEMBLY = "Hollin.MergeEngine";

// Base chooses the poly registry, so one helper serves components and properties alike. With the
// name "LockedComponent", the type registry gets "Hollin.MergeEngine.LockedComponent", and the
// poly registry of IMergeItemComponent gets the short "LockedComponent".
template <class Base, class T>
void Add(const std::string& name) {
  platform::TypeRegistry::Register<T>(std::string(ASSEMBLY) + "." + name, ASSEMBLY);
  platform::PolyRegistry<Base>::Get().template Register<T>(name);
}

// The names are plain strings, not derived from the classes. A C++ class can be renamed freely,
// but a changed string no longer matches data written under the old one. A new component or
// property kind of this engine needs its own line here before data can name it.
void RegisterAll() {
  Add<IMergeItemComponent, GeneratorComponent>("GeneratorComponent");
  Add<IMergeItemComponent, AutoGeneratorComponent>("AutoGeneratorComponent");
  Add<IMergeItemComponent, TimeLockComponent>("TimeLockComponent");
  Add<IMergeItemComponent, BubbleComponent>("BubbleComponent");
  Add<IMergeItemComponent, ConsumableChargedGeneratorComponent>("ConsumableChargedGeneratorComponent");
  Add<IMergeItemComponent, TransformerComponent>("TransformerComponent");
  Add<IMergeItemComponent, ItemWithChargesComponent>("ItemWithChargesComponent");
  Add<IMergeItemComponent, LockedComponent>("LockedComponent");
  Add<IMergeItemComponent, BlockedComponent>("BlockedComponent");
  Add<IMergeItemComponent, ConsumableComponent>("ConsumableComponent");

  // Properties have a different Base and so a registry of their own, separate from the one for
  // components.
  Add<ICustomItemProperty, RewardCustomProperty>("RewardCustomProperty");
  Add<ICustomItemProperty, NotDisposableItemProperty>("NotDisposableItemProperty");
  Add<ICustomItemProperty, AutoStartUnlockingItemProperty>("AutoStartUnlockingItemProperty");
  Add<ICustomItemProperty, ConsumableChargedGeneratorProperty>("ConsumableChargedGeneratorProperty");
  Add<ICustomItemProperty, TransformsIntoItemProperty>("TransformsIntoItemProperty");
  Add<ICustomItemProperty, SpriteOverrideCustomProperty>("SpriteOverrideCustomProperty");
  Add<ICustomItemProperty, GeneratorBonusProperty>("GeneratorBonusProperty");
  Add<ICustomItemProperty, UnmergeBoosterProperty>("UnmergeBoosterProperty");
  Add<ICustomItemProperty, ItemChargesProperty>("ItemChargesProperty");

  // Config classes skip Add: they have no polymorphic base to be filed under, and the collection
  // takes the short name alone.
  platform::ConfigsCollection::RegisterType<MergeItemConfig>("MergeItemConfig");
  platform::ConfigsCollection::RegisterType<MergeItemsRegistry>("MergeItemsRegistry");
  platform::ConfigsCollection::RegisterType<SpriteOverridesConfig>("SpriteOverridesConfig");
  platform::ConfigsCollection::RegisterType<BonusConfiguration>("BonusConfiguration");
  platform::ConfigsCollection::RegisterType<BubbleItemConfig>("BubbleItemConfig");
  platform::ConfigsCollection::RegisterType<SpecialBubbleConfiguration>("SpecialBubbleConfiguration");
  platform::ConfigsCollection::RegisterType<BubbleItemLabelConfig>("BubbleItemLabelConfig");
}

}  // namespace

void RegisterMergeEngineTypes() {
  // A function-local static is initialised once, and other threads arriving meanwhile wait until
  // it is done, so no caller goes on with a half-filled registry. The comma expression gives the
  // void call a value to store. RegisterAll must not lead back into this function, because
  // re-entering a static's initialisation is undefined behaviour.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
