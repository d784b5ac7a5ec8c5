#pragma once
// Fills the mission info screen: the mission recomputes its progress, then the screen is set to it.
// The screen's controller is taken when the command is made; without it the command does nothing.

#include <memory>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class IMission;
class MissionInfoSceneController;

class UpdateMissionInfoCommand final : public ASyncCommand {
 public:
  explicit UpdateMissionInfoCommand(std::shared_ptr<IMission> mission);
  void Execute() override;

 private:
  std::shared_ptr<IMission> activeMission;
  MissionInfoSceneController* missionInfoSceneController;
};

}  // namespace hollin
