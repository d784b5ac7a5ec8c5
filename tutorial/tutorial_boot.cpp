#include "tutorial/tutorial_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddTutorialBootEntries(BootTable& table) {
  table.AddSlot("TutorialService").After("MissionService", "MergeEventsService");
  table.AddSlot("Tutorial").After("OnBeforeScenesLoad", "ScreenNotifications");
  table.AddSlot("InteractiveHintService").After("InitializeSceneControllersCommand").InLoadingComplete();
}

}  // namespace hollin
