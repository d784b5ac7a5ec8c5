#pragma once
// The game's first screen until the town exists: the board, shown once the game has loaded by the same
// call the HUD's board button makes. The town's first screen replaces this step.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowMergeBoardUntilTheTownExistsCommand final : public ASyncCommand {
 public:
  static constexpr const char* NAME = "ShowMergeBoardUntilTheTownExists";
  void Execute() override;
};

}  // namespace hollin
