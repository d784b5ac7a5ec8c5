/*
 * Counts from level 0, since a count begun at the saved level could never come out lower; lowering
 * raises no level-up event.
 */
#include "ui/xp/update_persisted_player_level_command.h"

#include "ui/xp/player_xp_service.h"

namespace hollin {

void UpdatePersistedPlayerLevelCommand::Execute() {
  PlayerXpService* xp = PlayerXpService::TryGet();
  if (xp == nullptr) return;
  const int reachable = xp->GetLevelReachable(xp->Amount(), 0);
  if (reachable < xp->Level()) xp->SetLevel(reachable);
}

}  // namespace hollin
