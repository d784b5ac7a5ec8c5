/*
 * Keeps the active missions, the saved progress entries and the set of completable ids in step
 * with the mission graph. The constructor groups the landmark missions and prunes the saved
 * entries; RefreshActiveMissions then drops missions the graph no longer offers and builds the new
 * ones from their entries. CheckForMissionCompletability compares each mission before and after an
 * update, and CompleteMission moves an id from the progress list to the completed ids. Whatever
 * takes a mission off the active list must also clear its completable id and its entries.
 */
#include "missions/model/mission_manager.h"

#include <algorithm>
#include <unordered_set>

#include "city/missions/city_mission_properties.h"
#include "frame/log/log.h"
#include "missions/model/i_setup_phase_objective.h"
#include "missions/objectives/level_mission_objective.h"

namespace hollin {

namespace {

// Null objectives are skipped, so a phase that holds nothing but nulls counts as having no
// objective.
bool HasObjectiveInPhase(const IMissionConfig& config, MissionPhase phase) {
  return std::any_of(
      config.MissionObjectives().begin(), config.MissionObjectives().end(),
      [&](const auto& objective) { return objective && objective->RelevantMissionPhase() == phase; });
}

// A config without objectives has an empty one from the graph's load.
MissionPhase LowestObjectivePhase(const IMissionConfig& config) {
  // Completed is the highest value, so another phase replaces it: Time (200) and Resources (100)
  // give Resources. It stays Completed when no non-null objective lies in an earlier phase.
  MissionPhase lowest = MissionPhase::Completed;
  for (const auto& objective : config.MissionObjectives()) {
    if (objective) lowest = std::min(lowest, objective->RelevantMissionPhase());
  }
  return lowest;
}

}  // namespace

MissionManager::MissionManager(MissionGraph& graph, MissionGameData& record,
                               ICompletingMissionsDataProvider& provider)
    : graph_(graph), record_(record), provider_(provider), factory_(provider, record) {
  const auto& completed = provider_.GetCompletedMissionIds();
  std::vector<const IMissionConfig*> configs;
  std::unordered_set<std::string> ids;
  // The first config with an id wins. The ids gathered here also decide below which saved entries
  // still belong to the graph.
  for (AMissionNode* node : graph_.GetMissionNodes()) {
    for (const IMissionConfig* config : node->MissionConfigs()) {
      if (config != nullptr && ids.insert(config->Id()).second) configs.push_back(config);
    }
  }
  for (const IMissionConfig* config : configs) {
    const auto* missionConfig = dynamic_cast<const MissionConfig*>(config);
    const auto* landmark =
        missionConfig ? missionConfig->GetCustomProperty<LandmarkMissionProperties>() : nullptr;
    if (landmark == nullptr) continue;
    const std::string& landmarkId = landmark->LandmarkId();
    // The linear search over a vector keeps the groups in the order the graph first names each
    // landmark. They hold raw config pointers, so the graph's configs must outlive this manager.
    auto group = std::find_if(allLandmarkMissions_.begin(), allLandmarkMissions_.end(),
                              [&](const auto& entry) { return entry.first == landmarkId; });
    if (group == allLandmarkMissions_.end()) group = allLandmarkMissions_.insert(group, {landmarkId, {}});
    group->second.push_back(missionConfig);
  }
  std::erase_if(record_.missionProgressDataList, [&](const MissionProgressData& entry) {
    return !ids.contains(entry.missionId) || completed.contains(entry.missionId) ||
           entry.missionPhase == MissionPhase::Completed;
  });
}

// The active list owns the result, so the pointer must not be kept across a call that may drop or
// complete the mission.
IMission* MissionManager::Find(const std::string& id) const {
  for (const MissionPtr& mission : missions_) {
    if (mission->Id() == id) return mission.get();
  }
  return nullptr;
}

// False for an id that is not on the active list, even when a saved entry exists for it.
bool MissionManager::IsMissionLastPhaseCompletable(const std::string& id) const {
  const IMission* mission = Find(id);
  return mission != nullptr && mission->IsCompletable();
}

bool MissionManager::IsMissionActivePhaseCompletable(const std::string& id) const {
  const IMission* mission = Find(id);
  return mission != nullptr && mission->GetMissionPhaseState() == MissionPhaseState::Completable;
}

// Removes every entry with the id, because FindProgress returns the first match and a leftover
// duplicate would take its place.
void MissionManager::RemoveEntries(const std::string& id) {
  std::erase_if(record_.missionProgressDataList,
                [&](const MissionProgressData& entry) { return entry.missionId == id; });
}

void MissionManager::RefreshActiveMissions() {
  std::vector<const IMissionConfig*> available = graph_.GetAvailableMissions(provider_).ToVector();
  // Runs on the full list, before the level filter below, so an active level mission stays when a
  // lower one is available too.
  DropUnavailable(available);

  std::vector<const IMissionConfig*> levelMissions;
  for (const IMissionConfig* config : available) {
    if (config != nullptr && config->HasObjective<LevelMissionObjective>()) levelMissions.push_back(config);
  }
  std::stable_sort(levelMissions.begin(), levelMissions.end(), [](const auto* a, const auto* b) {
    return a->template GetObjective<LevelMissionObjective>()->levelToReach <
           b->template GetObjective<LevelMissionObjective>()->levelToReach;
  });
  // At most one of the available level missions goes on to creation, the one with the lowest
  // level: 5, 3 and 8 sort to 3, 5, 8, and the last two are removed. The stable sort lets the
  // earlier mission win a tie.
  if (levelMissions.size() >= 2) {
    std::erase_if(available, [&](const IMissionConfig* config) {
      return std::find(levelMissions.begin() + 1, levelMissions.end(), config) != levelMissions.end();
    });
  }

  for (const IMissionConfig* config : available) {
    if (config != nullptr && Find(config->Id()) == nullptr) CreateMission(*config);
  }
}

void MissionManager::DropUnavailable(const std::vector<const IMissionConfig*>& available) {
  // Walks backwards so that an erase does not shift the entries still to be visited. The copied
  // pointer keeps the mission alive for the handlers after it has left the list.
  for (auto i = static_cast<std::ptrdiff_t>(missions_.size()) - 1; i >= 0; --i) {
    MissionPtr mission = missions_[static_cast<std::size_t>(i)];
    const IMissionConfig& config = mission->MissionConfig();
    if (!config.AllowAutoRemoveFromActive()) continue;
    // Compares config addresses, not ids, so the graph must hand out the same config objects on
    // each refresh.
    if (std::find(available.begin(), available.end(), &config) != available.end()) continue;
    missions_.erase(missions_.begin() + i);
    completableMissions_.erase(mission->Id());
    // The phase becomes Completed, but the id is not added to the completed ids: the mission was
    // withdrawn, not finished.
    mission->SetMissionPhase(MissionPhase::Completed);
    RemoveEntries(mission->Id());
    OnMissionUpdated.Invoke(mission);
  }
}

void MissionManager::CreateMission(const IMissionConfig& config) {
  const std::string id = config.Id();
  // Tells a new mission from one resumed from the save. Only a new one gets its objectives set up
  // and raises OnMissionFirstActivation; doing that on resume would restart the saved timers.
  const bool existed = record_.FindProgress(id) != nullptr;
  if (!existed) record_.missionProgressDataList.emplace_back(id);
  MissionProgressData* entry = record_.FindProgress(id);
  if (entry->missionPhase == MissionPhase::None) entry->missionPhase = LowestObjectivePhase(config);
  // Moves an entry past phases that have no objective, for example from Resources to Time when the
  // config holds just a time objective. Reaching Completed without a match removes the entry and
  // creates no mission.
  while (!HasObjectiveInPhase(config, entry->missionPhase)) {
    if (entry->missionPhase == MissionPhase::Completed) {
      RemoveEntries(id);
      return;
    }
    entry->missionPhase = NextMissionPhase(entry->missionPhase);
  }
  MissionPtr mission = factory_.CreateMission(&config);
  if (!mission) {
    Log::Error("MissionManager: no mission kind for the config of mission {0}; it stays inactive", id);
    // An entry that was already saved is kept, so its progress survives while no mission can be
    // built.
    if (!existed) RemoveEntries(id);
    return;
  }
  mission->SetMissionPhase(entry->missionPhase);
  missions_.push_back(mission);
  if (!existed) {
    for (IMissionObjective* objective : mission->GetActiveObjectives()) {
      if (auto* setup = dynamic_cast<ISetupPhaseObjective*>(objective)) {
        setup->SetupForInitialMissionPhase(record_.FindProgress(id));
      }
    }
    OnMissionFirstActivation.Invoke(mission);
  }
  OnMissionUpdated.Invoke(mission);
}

void MissionManager::CheckForMissionCompletability() {
  // A handler may change the list; walk a copy.
  const std::vector<MissionPtr> missions = missions_;
  for (const MissionPtr& mission : missions) {
    const bool wasCompletable = completableMissions_.contains(mission->Id());
    // Read before the update, since the event depends on the difference. Going from InProgress to
    // Completable raises it once; a second check with no change raises nothing.
    const MissionPhaseState oldState = mission->GetMissionPhaseState();
    mission->UpdateMissionProgress();
    const bool isCompletable = mission->IsCompletable();
    if (isCompletable) {
      completableMissions_.insert(mission->Id());
    } else if (wasCompletable) {
      completableMissions_.erase(mission->Id());
    }
    if (oldState != mission->GetMissionPhaseState() || wasCompletable != isCompletable) {
      OnMissionUpdated.Invoke(mission);
    }
  }
}

void MissionManager::CompleteMission(MissionPtr mission) {
  // Taken by value: the caller may hand in the active list's own element, which the erase destroys.
  if (!mission) return;
  const std::string id = mission->Id();
  // This only warns; the completion still goes ahead.
  if (mission->GetMissionPhase() != MissionPhase::Completed) {
    Log::Warning("Completing a non-completable mission (" + id + ") should only be allowed as a cheat");
  }
  std::erase(missions_, mission);
  completableMissions_.erase(id);
  RemoveEntries(id);
  mission->SetMissionPhase(MissionPhase::Completed);
  // The record keeps the completion order, while IsCompleted asks the provider. Both are told
  // before the event, so handlers see the finished state.
  record_.completedMissionIds.push_back(id);
  provider_.AddCompletedMission(id);
  OnMissionUpdated.Invoke(mission);
}

void MissionManager::CompleteMissionById(const std::string& id) {
  record_.completedMissionIds.push_back(id);
  provider_.AddCompletedMission(id);
}

}  // namespace hollin
