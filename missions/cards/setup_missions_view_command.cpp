#include "missions/cards/setup_missions_view_command.h"

#include "city/i_mission_card_world_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/cards/missions_view.h"

namespace hollin {

void SetupMissionsViewCommand::Execute() {
  if (missionsView_ == nullptr) return;
  // The camera is asked when the drag happens: the town may come after the HUD.
  missionsView_->Setup([] { Hook<IMissionCardWorldHook>::Get().SetCameraInputAllowed(false); },
                       [] { Hook<IMissionCardWorldHook>::Get().SetCameraInputAllowed(true); });
}

}  // namespace hollin
