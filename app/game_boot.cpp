#include "app/game_boot.h"

#include "city/city_boot.h"
#include "conditions/conditions_boot.h"
#include "debug/debug_boot.h"
#include "economy/economy_boot.h"
#include "economy/economy_types.h"
#include "frame/boot/boot_table.h"
#include "frame/configs/frame_config_types.h"
#include "liveops/liveops_boot.h"
#include "merge_board/merge_board_boot.h"
#include "merge_board/merge_board_types.h"
#include "merge_engine/merge_engine_types.h"
#include "messaging/messaging_boot.h"
#include "missions/missions_boot.h"
#include "missions/missions_types.h"
#include "save/save_boot.h"
#include "shop/shop_boot.h"
#include "tutorial/tutorial_boot.h"
#include "ui/ui_boot.h"
#include "ui/ui_types.h"

namespace hollin::app {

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
}

void InstallGame() {
  RegisterGameTypes();
  BootTable::SetComposition(&AddGameBootEntries);
}

void UninstallGame() {
  BootTable::SetComposition(nullptr);
}

}  // namespace hollin::app
