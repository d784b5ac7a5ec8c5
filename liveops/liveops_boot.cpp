#include "liveops/liveops_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddLiveOpsBootEntries(BootTable& table) {
  table.AddSlot("GameplayModifiersService").RightAfter("ConfigService");
  table.AddSlot("RemotelyActivatedGameplayModifiersService").After("RemoteActivationService");
  table.AddSlot("LiveOpsActivityService")
      .After("RemotelyActivatedGameplayModifiersService", "RemoteActivationService");
  table.AddSlot("PerksService").After("CityPointsService", "StatisticsService", "HollinService");
  table.AddSlot("TemporaryDataService").After("CityRewardService");
  table.AddSlot("MergeEventsService").After("MissionService", "TemporaryDataService");
  table.AddSlot("EventsList").After("OnBeforeScenesLoad", "Reward");
  table.AddSlot("MigrateMergeEventsCommand").After("GameLoaded").InLoadingComplete();
}

}  // namespace hollin
