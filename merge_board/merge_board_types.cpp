/*
 * Registers the board's item properties and config asset classes under fixed names, so that data
 * naming a type can be turned into the matching C++ class. The single entry point runs the whole
 * registration once per process, starting with the merge engine's and the tier types. Properties
 * go into two registries through one helper, whereas config classes go straight into the config
 * collection.
 */
#include "merge_board/merge_board_types.h"

#include <string>

#include "merge_board/configs/item_queue_view_config.h"
#include "merge_board/configs/merge_item_animation_configuration.h"
#include "merge_board/configs/merge_scene_view_config.h"
#include "merge_board/configs/player_inventory_drop_slot_config.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/configs/skip_time_lock_cost_configuration.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/configs/vfx_config.h"
#include "merge_board/info_panel/action_tool_view_config.h"
#include "merge_board/item_info/item_info_view_config.h"
#include "merge_board/items/merge_item_config_list.h"
#include "merge_board/properties/booster_confirmation_popup_item_property.h"
#include "merge_board/properties/collectible_item_custom_property.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_board/properties/haunted_generator_visual_property.h"
#include "merge_board/properties/item_info_popup_description_property.h"
#include "merge_board/properties/not_transferable_item_property.h"
#include "merge_board/properties/transformer_highlight_item_property.h"
#include "merge_board/removal/item_removal_config.h"
#include "merge_board/slot_views/bubbles/slot_bubbles_config.h"
#include "merge_board/slot_views/components/background_component_config.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "merge_board/slot_views/components/sprite_item_component_config.h"
#include "merge_board/slot_views/markers/scaling_markers_config.h"
#include "merge_board/slot_views/timers/slot_timers_config.h"
#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/tiers/tier_types.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {

namespace {

// Serves both as the prefix of the full type name and as the assembly argument, so the two can't
// drift apart.
constexpr const char* ASSEMBLY = "Hollin.MergeBoard";

// Makes one property class known under two names: the full one in the type registry and the bare
// one among the custom item properties. T has to be usable as an ICustomItemProperty.
template <class T>
void AddProperty(const std::string& name) {
  // For "CollectibleItemCustomProperty" the key becomes
  // "Hollin.MergeBoard.CollectibleItemCustomProperty".
  platform::TypeRegistry::Register<T>(std::string(ASSEMBLY) + "." + name, ASSEMBLY);
  // This registry takes the name without the prefix, so a lookup by the full name belongs to the
  // type registry above.
  platform::PolyRegistry<ICustomItemProperty>::Get().template Register<T>(name);
}

// Has no guard of its own against a second run; RegisterMergeBoardTypes provides it and is the
// only caller.
void RegisterAll() {
  RegisterMergeEngineTypes();
  RegisterTierTypes();

  // The names are written out by hand and not derived from the class, so renaming a C++ class
  // leaves the registered name as it was. Changing a string, on the other hand, changes what the
  // data must say to reach the class. A new property kind needs its own line here.
  AddProperty<BoosterConfirmationPopupItemProperty>("BoosterConfirmationPopupItemProperty");
  AddProperty<CollectibleItemCustomProperty>("CollectibleItemCustomProperty");
  AddProperty<NotTransferableItemProperty>("NotTransferableItemProperty");
  AddProperty<ItemInfoPopupDescriptionProperty>("ItemInfoPopupDescriptionProperty");
  AddProperty<TransformerHighlightItemProperty>("TransformerHighlightItemProperty");
  AddProperty<HauntedGeneratorVisualProperty>("HauntedGeneratorVisualProperty");
  AddProperty<FamilyInfoPopupOptionsCustomProperty>("FamilyInfoPopupOptionsCustomProperty");
  // The text overrides belong to the localization service; the board is the first to read them.
  AddProperty<LocaKeyOverrideCustomProperty>("LocaKeyOverrideCustomProperty");

  using platform::ConfigsCollection;
  // Config classes are registered under their bare names, without the assembly prefix and without
  // an entry in the type registry. Nothing here gathers them automatically, so each new config
  // asset class of the board needs a line in this list before the collection loads.
  ConfigsCollection::RegisterType<MergeItemAnimationConfiguration>("MergeItemAnimationConfiguration");
  ConfigsCollection::RegisterType<MergeSceneViewConfig>("MergeSceneViewConfig");
  ConfigsCollection::RegisterType<PlayerInventoryDropSlotConfig>("PlayerInventoryDropSlotConfig");
  ConfigsCollection::RegisterType<ItemQueueViewConfig>("ItemQueueViewConfig");
  ConfigsCollection::RegisterType<VfxConfig>("VfxConfig");
  ConfigsCollection::RegisterType<SlotViewComponentsConfig>("SlotViewComponentsConfig");
  ConfigsCollection::RegisterType<SpriteItemComponentConfig>("SpriteItemComponentConfig");
  ConfigsCollection::RegisterType<BackgroundComponentConfig>("BackgroundComponentConfig");
  ConfigsCollection::RegisterType<SlotMarkersConfig>("SlotMarkersConfig");
  ConfigsCollection::RegisterType<ScalingMarkersConfig>("ScalingMarkersConfig");
  ConfigsCollection::RegisterType<SlotVfxConfig>("SlotVfxConfig");
  ConfigsCollection::RegisterType<MergeItemConfigList>("MergeItemConfigList");
  ConfigsCollection::RegisterType<SkipGeneratorCooldownCostConfiguration>(
      "SkipGeneratorCooldownCostConfiguration");
  ConfigsCollection::RegisterType<SlotTimersConfig>("SlotTimersConfig");
  ConfigsCollection::RegisterType<SlotBubblesConfig>("SlotBubblesConfig");
  ConfigsCollection::RegisterType<ActionToolViewConfig>("ActionToolViewConfig");
  ConfigsCollection::RegisterType<SkipTimeLockCostConfiguration>("SkipTimeLockCostConfiguration");
  ConfigsCollection::RegisterType<ItemInfoViewConfig>("ItemInfoViewConfig");
  ConfigsCollection::RegisterType<ItemRemovalConfig>("ItemRemovalConfig");
  ConfigsCollection::RegisterType<ItemRemovalDefinitionsConfig>("ItemRemovalDefinitionsConfig");
}

}  // namespace

void RegisterMergeBoardTypes() {
  // A local static is initialised on the first call only, and the language makes other threads
  // wait until that has finished. The comma expression runs RegisterAll and then yields true as
  // the value to store. RegisterAll must not lead back into this function, because re-entering the
  // initialisation of a local static is undefined behaviour.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
