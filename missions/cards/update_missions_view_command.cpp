/*
 * Brings the mission counter and, while the mission UI is open, the mission cards into step with
 * the mission service. Execute collects the missions to show, updates the counter, removes
 * outdated cards, then finds, creates or replaces the remaining ones and sorts them. These steps
 * share the card map held by MissionsView, so the cards outlast the command, which can be made
 * afresh for each refresh.
 */
#include "missions/cards/update_missions_view_command.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/cards/missions_view.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/service/mission_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "ui/audio/audio_service.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

// A null mission asks for a refresh of all cards. Without a HUD the constructor stops early, and
// Execute then returns at its first test.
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
  // The HUD may have gone or been replaced since construction. Comparing the pointers first avoids
  // using a stale controller, or the view taken from it.
  if (gameUiSceneController == nullptr || GameUiSceneController::Get() != gameUiSceneController) return;
  const MissionList relevant = GetRelevantMissions();
  UpdateMissionsGlobalCounter(relevant);
  // The counter is already up to date here, since it also shows while the panel is folded. Only
  // the card work waits for the UI to be open.
  if (!gameUiSceneController->IsMissionUIOpen() || missionsView == nullptr) return;
  CleanupOutdatedMissionsWidgets(relevant);
  UpdateMissionsWidgets(relevant);
}

UpdateMissionsViewCommand::MissionList UpdateMissionsViewCommand::GetRelevantMissions() const {
  MissionList relevant;
  // No service gives an empty list, so the counter goes to 0 and, with the UI open, the cleanup
  // removes the cards.
  if (missionService == nullptr) return relevant;
  for (const std::shared_ptr<IMission>& mission : missionService->Missions()) {
    if (mission != nullptr && mission->ShowMissionWidget()) relevant.push_back(mission);
  }
  return relevant;
}

void UpdateMissionsViewCommand::UpdateMissionsGlobalCounter(const MissionList& relevant) {
  int collectable = 0;
  int consumables = 0;
  MissionManager* manager = missionService != nullptr ? missionService->GetMissionManager() : nullptr;
  for (const std::shared_ptr<IMission>& mission : relevant) {
    if (mission->GetMissionPhaseState() == MissionPhaseState::Completable) ++collectable;
    // Collectable missions are counted before this test, so they still show without a manager;
    // only the item progress is left out. A manager also implies a service, which the next line
    // relies on.
    if (manager == nullptr) continue;
    void* data = missionService->GetMissionData(*mission);
    for (ItemMissionObjective* objective : mission->GetActiveObjectives<ItemMissionObjective>())
      consumables += static_cast<int>(objective->GetProgress(manager->MissionsDataProvider(), data).first);
  }
  if (missionsView != nullptr) {
    missionsView->ToggleCounterHighlight(collectable > 0);
    missionsView->SetMissionsCount(static_cast<int>(relevant.size()), collectable);
  }
  // Each objective's progress loses its fraction before it is added, so 3 and 2.5 add up to 5. The
  // sound service is told even when there is no panel.
  if (audioService != nullptr) audioService->UpdateConsumables(consumables, collectable);
}

void UpdateMissionsViewCommand::CleanupOutdatedMissionsWidgets(const MissionList& relevant) {
  std::unordered_set<std::string> kept;
  for (const std::shared_ptr<IMission>& mission : relevant) {
    if (mission->GetMissionPhase() != MissionPhase::Completed) kept.insert(mission->Id());
  }
  MissionsView::CardMap& cards = missionsView->Cards();
  for (auto it = cards.begin(); it != cards.end();) {
    // An entry stays only if its id is kept and its card still exists. An entry whose card was
    // destroyed elsewhere is dropped as well, so that a new card can take its place.
    if (kept.count(it->first) != 0 && it->second) {
      ++it;
      continue;
    }
    if (AMissionCardController* card = it->second.get()) card->Despawn();
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    it = cards.erase(it);
  }
}

void UpdateMissionsViewCommand::UpdateMissionsWidgets(const MissionList& relevant) {
  if (mission_ != nullptr) {
    for (const std::shared_ptr<IMission>& mission : relevant) {
      // Missions are matched by id, and the service's own instance is used for the update, not the
      // one given to the command. If the given mission is not in the list, the loop runs out and
      // all cards are refreshed.
      if (mission->Id() != mission_->Id()) continue;
      UpdateMission(mission);
      SortMissionViews(missionsView->Cards());
      return;
    }
  }
  for (const std::shared_ptr<IMission>& mission : relevant) UpdateMission(mission);
  SortMissionViews(missionsView->Cards());
}

void UpdateMissionsViewCommand::UpdateMission(const std::shared_ptr<IMission>& mission) {
  if (!mission->ShowMissionWidget()) return;
  // The inner call runs first and may add a card to the map; the outer one may despawn that card
  // and return another or null. The map entry is therefore rewritten or erased below, or it would
  // point to a despawned card.
  AMissionCardController* card = UpdateMissionCardInstance(mission, GetMissionCardInstance(mission));
  MissionsView::CardMap& cards = missionsView->Cards();
  if (card == nullptr) {
    cards.erase(mission->Id());
    return;
  }
  cards[mission->Id()] = card;
  // A configuration of another type fails the cast and gives no ignore options, the same as a
  // mission without the landmark property.
  const auto* config = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
  const MissionCardIgnoreOptions ignore =
      config != nullptr && config->HasCustomProperty<LandmarkMissionProperties>()
          ? MissionCardIgnoreOptionsHelper::GetLandmarkMissionIgnoreOptions()
          : MissionCardIgnoreOptions::None;
  card->Setup(mission, ignore, MissionCardContext::MissionCardsScroller, true);
}

AMissionCardController* UpdateMissionsViewCommand::GetMissionCardInstance(
    const std::shared_ptr<IMission>& mission) {
  MissionsView::CardMap& cards = missionsView->Cards();
  // A found entry with an empty pointer does not count, so a destroyed card is created again and
  // its entry overwritten.
  if (auto found = cards.find(mission->Id()); found != cards.end() && found->second)
    return found->second.get();
  MissionCardControllerFactory* factory = gameUiSceneController->MissionCardFactory();
  // A mission without a card kind returns null before reaching the factory, which leaves the
  // warning to UpdateMissionCardInstance.
  if (factory == nullptr || MissionCardControllerFactory::GetMissionCardControllerType(*mission) == nullptr)
    return nullptr;
  AMissionCardController* card = factory->Create(mission, missionsView->MissionsContainer());
  if (card != nullptr) cards[mission->Id()] = card;
  return card;
}

AMissionCardController* UpdateMissionsViewCommand::UpdateMissionCardInstance(
    const std::shared_ptr<IMission>& mission, AMissionCardController* card) {
  const std::type_info* kind = MissionCardControllerFactory::GetMissionCardControllerType(*mission);
  // Compares the exact class of the card, so one of a derived class does not match either. A
  // mission whose card kind has changed gets a new card instead of keeping the old one.
  if (card != nullptr && kind != nullptr && typeid(*card) == *kind) return card;
  if (card != nullptr) card->Despawn();
  if (kind == nullptr) {
    // The view remembers which ids were warned about, because a command made for one refresh would
    // forget them and repeat the warning on the next.
    if (missionsView->MarkNoCardWarned(mission->Id()))
      Log::Warning("Mission " + mission->Id() + " has no card kind");
    return nullptr;
  }
  MissionCardControllerFactory* factory = gameUiSceneController->MissionCardFactory();
  return factory != nullptr ? factory->Create(mission, missionsView->MissionsContainer()) : nullptr;
}

void UpdateMissionsViewCommand::SortMissionViews(
    const std::map<std::string, platform::Ptr<AMissionCardController>>& cards) {
  std::vector<AMissionCardController*> sorted;
  for (const auto& [id, card] : cards) {
    if (card && card->Mission() != nullptr) sorted.push_back(card.get());
  }
  struct Key {
    bool completable;
    int priority;
    double progress;
  };
  auto key = [](const AMissionCardController* card) {
    const IMission& mission = *card->Mission();
    return Key{mission.IsCompletable(), GetMissionOrderPriority(mission), mission.Progress().first};
  };
  // Completable cards come first, then higher priority, then more progress. Take A completable, B
  // with priority 4 and progress 0.9, and C with priority 4 and progress 0.2: they sort as A, B, C
  // and end up as C, B, A from top to bottom. Full ties keep the map's order by id, so cards do
  // not swap places between refreshes.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&key](const AMissionCardController* a, const AMissionCardController* b) {
                     const Key ka = key(a);
                     const Key kb = key(b);
                     if (ka.completable != kb.completable) return ka.completable;
                     if (ka.priority != kb.priority) return ka.priority > kb.priority;
                     return ka.progress > kb.progress;
                   });
  // Each made the first sibling in turn, so the best card ends last: at the bottom of the list.
  for (AMissionCardController* card : sorted) card->transform().SetAsFirstSibling();
}

// The first matching test decides, so their order matters: a daily mission with the landmark
// property gets 4, not 1. Larger numbers end nearer the bottom of the list, and a mission that
// matches nothing gets -1.
int UpdateMissionsViewCommand::GetMissionOrderPriority(const IMission& mission) {
  const auto* config = dynamic_cast<const MissionConfig*>(&mission.MissionConfig());
  if (config != nullptr && config->HasCustomProperty<LandmarkMissionProperties>()) return 4;
  const IHudMissionsHook& kinds = Hook<IHudMissionsHook>::Get();
  if (kinds.IsDailyMission(mission)) return 1;
  if (dynamic_cast<const Mission*>(&mission) != nullptr) {
    const auto& objectives = mission.MissionConfig().MissionObjectives();
    // Only the first objective is looked at, and the empty test has to come before front(). A
    // level objective in first place gives 0, below daily missions at 1; otherwise the mission
    // gets 2.
    const bool levelFirst = !objectives.empty() &&
                            dynamic_cast<const LevelMissionObjective*>(objectives.front().get()) != nullptr;
    return levelFirst ? 0 : 2;
  }
  if (kinds.IsStoryMission(mission)) return 3;
  return -1;
}

}  // namespace hollin
