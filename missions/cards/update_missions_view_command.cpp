#include "missions/cards/update_missions_view_command.h"

#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/cards/missions_view.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/service/mission_service.h"
#include "ui/audio/audio_service.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

UpdateMissionsViewCommand::UpdateMissionsViewCommand(std::shared_ptr<IMission> mission)
    : mission_(std::move(mission)) {
  gameUiSceneController = GameUiSceneController::Get();
  if (gameUiSceneController == nullptr) return;
  GameUiSceneView* view = gameUiSceneController->View();
  missionsView = view != nullptr ? view->missionsView.get() : nullptr;
  missionService = MissionService::TryGet();
  audioService = AudioService::TryGet();
}

void UpdateMissionsViewCommand::Execute() {
  if (gameUiSceneController == nullptr || GameUiSceneController::Get() != gameUiSceneController) return;
  const MissionList relevant = GetRelevantMissions();
  UpdateMissionsGlobalCounter(relevant);
  if (!gameUiSceneController->IsMissionUIOpen() || missionsView == nullptr) return;
  CleanupOutdatedMissionsWidgets(relevant);
  UpdateMissionsWidgets(relevant);
}

UpdateMissionsViewCommand::MissionList UpdateMissionsViewCommand::GetRelevantMissions() const {
  MissionList relevant;
  if (missionService == nullptr) return relevant;
  for (const std::shared_ptr<IMission>& mission : missionService->Missions()) {
    if (mission != nullptr && mission->ShowMissionWidget()) relevant.push_back(mission);
  }
  return relevant;
}

// The counter itself comes with the rest of the panel; the mission sounds already follow the counts.
void UpdateMissionsViewCommand::UpdateMissionsGlobalCounter(const MissionList& relevant) {
  int collectable = 0;
  int consumables = 0;
  MissionManager* manager = missionService != nullptr ? missionService->GetMissionManager() : nullptr;
  for (const std::shared_ptr<IMission>& mission : relevant) {
    if (mission->GetMissionPhaseState() == MissionPhaseState::Completable) ++collectable;
    if (manager == nullptr) continue;
    void* data = missionService->GetMissionData(*mission);
    for (ItemMissionObjective* objective : mission->GetActiveObjectives<ItemMissionObjective>())
      consumables += static_cast<int>(objective->GetProgress(manager->MissionsDataProvider(), data).first);
  }
  if (audioService != nullptr) audioService->UpdateConsumables(consumables, collectable);
}

void UpdateMissionsViewCommand::CleanupOutdatedMissionsWidgets(const MissionList& relevant) {
  std::unordered_set<std::string> kept;
  for (const std::shared_ptr<IMission>& mission : relevant) {
    if (mission->GetMissionPhase() != MissionPhase::Completed) kept.insert(mission->Id());
  }
  MissionsView::CardMap& cards = missionsView->Cards();
  for (auto it = cards.begin(); it != cards.end();) {
    if (kept.count(it->first) != 0 && it->second) {
      ++it;
      continue;
    }
    if (AMissionCardController* card = it->second.get()) card->Despawn();
    it = cards.erase(it);
  }
}

void UpdateMissionsViewCommand::UpdateMissionsWidgets(const MissionList& relevant) {
  if (mission_ != nullptr) {
    for (const std::shared_ptr<IMission>& mission : relevant) {
      if (mission->Id() != mission_->Id()) continue;
      UpdateMission(mission);
      return;
    }
  }
  for (const std::shared_ptr<IMission>& mission : relevant) UpdateMission(mission);
}

void UpdateMissionsViewCommand::UpdateMission(const std::shared_ptr<IMission>& mission) {
  if (!mission->ShowMissionWidget()) return;
  AMissionCardController* card = UpdateMissionCardInstance(mission, GetMissionCardInstance(mission));
  MissionsView::CardMap& cards = missionsView->Cards();
  if (card == nullptr) {
    cards.erase(mission->Id());
    return;
  }
  cards[mission->Id()] = card;
  // Landmark missions come with the town's properties; until then no card ignores anything.
  card->Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
}

AMissionCardController* UpdateMissionsViewCommand::GetMissionCardInstance(
    const std::shared_ptr<IMission>& mission) {
  MissionsView::CardMap& cards = missionsView->Cards();
  if (auto found = cards.find(mission->Id()); found != cards.end() && found->second)
    return found->second.get();
  MissionCardControllerFactory* factory = gameUiSceneController->MissionCardFactory();
  AMissionCardController* card =
      factory != nullptr ? factory->Create(mission, missionsView->MissionsContainer()) : nullptr;
  if (card != nullptr) cards[mission->Id()] = card;
  return card;
}

AMissionCardController* UpdateMissionsViewCommand::UpdateMissionCardInstance(
    const std::shared_ptr<IMission>& mission, AMissionCardController* card) {
  const std::type_info* kind = MissionCardControllerFactory::GetMissionCardControllerType(*mission);
  if (card != nullptr && kind != nullptr && typeid(*card) == *kind) return card;
  if (card != nullptr) card->Despawn();
  MissionCardControllerFactory* factory = gameUiSceneController->MissionCardFactory();
  return factory != nullptr ? factory->Create(mission, missionsView->MissionsContainer()) : nullptr;
}

}  // namespace hollin
