#pragma once
// The first command of the world scene's start: shadows from the player's setting, the world's curvature
// and the drawing of the graphics groups (both through the world's hook).

#include "frame/commands/a_sync_command.h"

namespace hollin {

class InitGraphicsCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
