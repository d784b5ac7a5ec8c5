/*
 * Recomputes a mission's progress and hands the mission to the info screen; the progress comes
 * first so that the screen is filled with current numbers.
 */
#include "missions/info/update_mission_info_command.h"

#include <utility>

#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/i_mission.h"

namespace hollin {

UpdateMissionInfoCommand::UpdateMissionInfoCommand(std::shared_ptr<IMission> mission)
    : activeMission(std::move(mission)), missionInfoSceneController(MissionInfoSceneController::Get()) {}

void UpdateMissionInfoCommand::Execute() {
  // Either pointer may be null, and then not even the progress is recomputed.
  if (activeMission == nullptr || missionInfoSceneController == nullptr) return;
  activeMission->UpdateMissionProgress();
  missionInfoSceneController->SetMission(activeMission);
}

}  // namespace hollin
