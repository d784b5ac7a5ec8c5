#pragma once
// Lowers a saved level above what the player's XP reaches from level 0 (a configuration made the
// levels dearer); a level below it is never raised. Run when the world scene initialises.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class UpdatePersistedPlayerLevelCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
