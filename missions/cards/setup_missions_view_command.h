#pragma once
// Ties the missions list's drag gestures to the town's camera: while the list is dragged the camera
// takes no input, so scrolling the cards never pans the town. Without the town nothing is switched.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class MissionsView;

class SetupMissionsViewCommand final : public ASyncCommand {
 public:
  explicit SetupMissionsViewCommand(MissionsView* missionsView) : missionsView_(missionsView) {}
  void Execute() override;

 private:
  MissionsView* missionsView_;
};

}  // namespace hollin
