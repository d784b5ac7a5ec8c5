#pragma once
// The boot step that gives the time provider the device's current UTC offset, so that local times (local
// midnight, shown dates) follow the player's time zone.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class TimeZoneSyncCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
