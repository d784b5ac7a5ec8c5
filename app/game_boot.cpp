/*
 * Joins the game's modules to the frame, which knows them only through hooks. InstallGame
 * registers the types and then hands over two functions, one that fills a boot table and one that
 * finds the feature record; both run later, when the frame calls them. UninstallGame takes the two
 * functions back.
 */
#include "app/game_boot.h"

#include "city/city_boot.h"
#include "conditions/conditions_boot.h"
#include "conditions/conditions_types.h"
#include "debug/debug_boot.h"
#include "economy/economy_boot.h"
#include "economy/economy_types.h"
#include "frame/boot/boot_table.h"
#include "frame/configs/frame_config_types.h"
#include "frame/features/feature_service.h"
#include "liveops/liveops_boot.h"
#include "merge_board/merge_board_boot.h"
#include "merge_board/merge_board_types.h"
#include "merge_engine/merge_engine_types.h"
#include "messaging/messaging_boot.h"
#include "missions/missions_boot.h"
#include "missions/missions_types.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/save_boot.h"
#include "shop/shop_boot.h"
#include "tutorial/tutorial_boot.h"
#include "ui/ui_boot.h"
#include "ui/ui_types.h"

namespace hollin::app {

// Passed by address as the table's composition, so a new module is booted only once its entries
// are added here.
void AddGameBootEntries(BootTable& table) {
  AddFrameBootEntries(table);
  AddSaveBootEntries(table);
  AddUiBootEntries(table);
  AddMergeBoardBootEntries(table);
  AddEconomyBootEntries(table);
  AddConditionsBootEntries(table);
  AddMissionsBootEntries(table);
  AddCityBootEntries(table);
  AddShopBootEntries(table);
  AddLiveOpsBootEntries(table);
  AddTutorialBootEntries(table);
  AddMessagingBootEntries(table);
  AddDebugBootEntries(table);
}

void RegisterGameTypes() {
  FrameConfigTypes::Register();
  RegisterMergeEngineTypes();
  RegisterMergeBoardTypes();
  RegisterUiTypes();
  RegisterEconomyTypes();
  RegisterMissionsTypes();
  // The conditions the feature service reads at game load; the frame cannot register them itself.
  RegisterConditionsTypes();
}

void InstallGame() {
  RegisterGameTypes();
  BootTable::SetComposition(&AddGameBootEntries);
  // The data service is looked up on each call and no pointer to it is kept, so this can be set
  // before the service exists; until then the answer is null. The record belongs to the data
  // service, and the caller gets only its address.
  FeatureService::SetRecordSource([]() -> FeatureData* {
    GameDataService* data = GameDataService::TryGet();
    return data != nullptr ? &data->RegisterRecord<FeatureData>("featureData") : nullptr;
  });
}

// Only the hooks are cleared; the registered types stay, and a later InstallGame registers them
// again.
void UninstallGame() {
  BootTable::SetComposition(nullptr);
  FeatureService::SetRecordSource({});
}

}  // namespace hollin::app
