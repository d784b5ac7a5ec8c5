#include "merge_board/merge_board_boot.h"

#include "frame/boot/boot_table.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/show_merge_board_command.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_board/transformers/validate_transformer_item_data_command.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_board/undo/undo_service.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddMergeBoardBootEntries(BootTable& table) {
  table.AddService<DynamicItemService>("DynamicItemService").After("TimeZoneSync", "AdsService");
  table.AddService<MergeItemService>("MergeItemService").After("DynamicItemService");
  table.AddService<MergeItemTierService>("MergeItemTierService").After("MergeItemService");
  // The energy service gives the boards their shared energy manager.
  table.AddService<InventoryService>("InventoryService").After("MergeItemTierService", "EnergyService");
  table.AddService<UndoService>("UndoService").After("GameplayInterruptionService");
  table.AddService<MergeItemAutoTriggerService>("MergeItemAutoTriggerService").After("VendorService");
  table.AddScene<MergeSceneController>(false).After("OnBeforeScenesLoad", "Popups");
  table.AddScene<ItemInfoSceneController>(false).After("OnBeforeScenesLoad", "CloudSignOut");
  table.AddCommand<ValidateTransformerItemDataCommand>("ReconcileTransformerItems").InLoadingComplete();
  table.AddCommand<ShowMergeBoardUntilTheTownExistsCommand>(ShowMergeBoardUntilTheTownExistsCommand::NAME)
      .After(BootTable::GAME_LOADED, "MigrateMergeEventsCommand")
      .InLoadingComplete();
}

}  // namespace hollin
