#pragma once
// Shows the stored volumes (default 1) and vibration choice on the general tab, and the build version.
// The sliders report only a change; the audio service set the mixer from the same values at its start.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class GameSettingsSceneView;

class RefreshGeneralSettingsTabCommand final : public ASyncCommand {
 public:
  RefreshGeneralSettingsTabCommand();
  void Execute() override;

 private:
  GameSettingsSceneView* view_;
};

}  // namespace hollin
