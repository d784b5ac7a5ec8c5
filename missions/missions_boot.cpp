#include "missions/missions_boot.h"

#include "frame/boot/boot_table.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/service/mission_group_service.h"
#include "missions/service/mission_service.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddMissionsBootEntries(BootTable& table) {
  table.AddService<MissionService>("MissionService")
      .After("PlayerXpService", "InventoryService", "FeatureService", "CurrencyService",
             "NotificationFlagService", "HollinService");
  table.AddService<MissionGroupService>("MissionGroupService").After("MissionService");
  table.AddScene<MissionInfoSceneController>(false).After("OnBeforeScenesLoad", "ItemInfo");
}

}  // namespace hollin
