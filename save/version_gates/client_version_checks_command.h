#pragma once
// The loading-complete version checks: patch notes for a player who ran an older "major.minor" before, and
// the soft-update popup when a newer version is out. The player's version is remembered in the player info
// ("clientversion"); a new player gets no patch notes.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ClientVersionChecksCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
