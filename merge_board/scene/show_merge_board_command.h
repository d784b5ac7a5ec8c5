#pragma once
// Until the town exists the board is the game's only screen, so whatever would leave for the town comes
// back to the board instead: the game's first screen, the end of a mission's world steps, the HUD's close
// button and the mission screen's ways out. The town replaces this rule and all its callers together.

#include "frame/commands/a_sync_command.h"

namespace hollin {

// Shows the board by the same call the HUD's board button makes; queued on the board's own queue, so
// it follows a hide asked for before it.
void ShowMergeBoardUntilTheTownExists();

// The start's step of the rule, once the game has loaded.
class ShowMergeBoardUntilTheTownExistsCommand final : public ASyncCommand {
 public:
  static constexpr const char* NAME = "ShowMergeBoardUntilTheTownExists";
  void Execute() override { ShowMergeBoardUntilTheTownExists(); }
};

}  // namespace hollin
