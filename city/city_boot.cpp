#include "city/city_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddCityBootEntries(BootTable& table) {
  table.AddSlot("HollinService").After("PlayerXpService");
  table.AddSlot("CityPointsService").After("MissionService", "HollinService", "MissionGroupService");
  table.AddSlot("CityRewardService").After("CityPointsService", "PerksService", "HollinService");
  table.AddSlot("NodeService").After("HollinService", "ConditionDemoService");
  table.AddSlot("TrafficService").After("NodeService", "HollinService");
  table.AddSlot("GraphicsGroupService").After("TrafficService");
  table.AddSlot("AreaPopup").After("MissionInfo", "OnBeforeScenesLoad");
  table.AddSlot("CityPopup").After("OnBeforeScenesLoad", "Doobering");
  table.AddSlot("Game").After("OnBeforeScenesLoad", "GameUi");
  table.AddSlot("VehicleTapRewardsService").After("Doobering", "RewardService");
  table.AddSlot("MigrateBuildingsCommand").After("ClockRollbackRule").InLoadingComplete();
}

}  // namespace hollin
