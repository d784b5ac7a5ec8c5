#pragma once
// Brings the missions panel up to date. The relevant missions are those of MissionService::Missions
// with ShowMissionWidget, in that order. Folded, only the counter and the mission sounds follow the
// counts; unfolded, a card whose mission left is despawned and every relevant mission gets its card,
// made when missing, remade when its kind changed, and set up again; then the cards are sorted so the
// completable, highest priority, most advanced card sits at the bottom of the list. Given one mission
// that is still relevant, only its card is set up (all are sorted). A mission without a card kind gets
// no card and one warning. Without the HUD the command does nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/commands/a_sync_command.h"
#include "platform/engine/ptr.h"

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

  // Landmark 4, story 3, ordinary 2, daily 1, an ordinary mission that starts with a level objective
  // 0, anything else -1.
  static int GetMissionOrderPriority(const IMission& mission);
  // Stable, by completable, priority and progress, each descending; each card in that order becomes
  // the first sibling, so the best card ends at the bottom.
  static void SortMissionViews(const std::map<std::string, platform::Ptr<AMissionCardController>>& cards);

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
