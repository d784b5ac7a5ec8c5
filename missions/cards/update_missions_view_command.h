#pragma once
// Brings the missions panel up to date. The relevant missions are those of MissionService::Missions
// with ShowMissionWidget, in that order. Folded, only the mission sounds follow the counts; unfolded,
// a card whose mission left is despawned and every relevant mission gets its card, made when missing,
// remade when its kind changed, and set up again. Given one mission that is still relevant, only its
// card is set up. Without the HUD the command does nothing.

#include <memory>
#include <vector>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class AMissionCardController;
class AudioService;
class GameUiSceneController;
class IMission;
class MissionService;
class MissionsView;

class UpdateMissionsViewCommand final : public ASyncCommand {
 public:
  // Null: all missions.
  explicit UpdateMissionsViewCommand(std::shared_ptr<IMission> mission = nullptr);
  void Execute() override;

 private:
  using MissionList = std::vector<std::shared_ptr<IMission>>;

  void UpdateMissionsGlobalCounter(const MissionList& relevant);
  void CleanupOutdatedMissionsWidgets(const MissionList& relevant);
  void UpdateMissionsWidgets(const MissionList& relevant);
  MissionList GetRelevantMissions() const;
  void UpdateMission(const std::shared_ptr<IMission>& mission);
  AMissionCardController* GetMissionCardInstance(const std::shared_ptr<IMission>& mission);
  AMissionCardController* UpdateMissionCardInstance(const std::shared_ptr<IMission>& mission,
                                                    AMissionCardController* card);

  std::shared_ptr<IMission> mission_;
  MissionsView* missionsView = nullptr;
  MissionService* missionService = nullptr;
  GameUiSceneController* gameUiSceneController = nullptr;
  AudioService* audioService = nullptr;
};

}  // namespace hollin
