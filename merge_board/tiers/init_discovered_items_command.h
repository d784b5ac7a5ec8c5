#pragma once
// Discovers every item of the active grid's board that is neither blocked nor locked. The board screen
// runs it each time it sets up a grid.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class InitDiscoveredItemsCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
