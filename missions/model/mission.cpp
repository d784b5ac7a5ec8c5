#include "missions/model/mission.h"

#include <algorithm>

#include "city/missions/city_mission_properties.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "missions/model/i_mission_card_ignore_property.h"

namespace hollin {

MissionPhase NextMissionPhase(MissionPhase phase) {
  const auto* end = std::end(MISSION_PHASES);
  const auto* found = std::find(std::begin(MISSION_PHASES), end, phase);
  if (found == end || found + 1 == end) return MissionPhase::Completed;
  return *(found + 1);
}

Mission::Mission(const hollin::MissionConfig& config, const IMissionsDataProvider& provider,
                 MissionGameData& record)
    : config_(config), provider_(provider), record_(record) {}

bool Mission::ShowMissionWidget() const {
  for (const auto& property : config_.CustomMissionProperties()) {
    const auto* ignore = dynamic_cast<const IMissionCardIgnoreProperty*>(property.get());
    if (ignore != nullptr && ignore->IsMissionCardIgnored(*this)) return false;
  }
  return true;
}

bool Mission::MainProgressionMission() const {
  return !config_.HasCustomProperty<LandmarkMissionProperties>() &&
         !config_.HasCustomProperty<MergeEventHouseUpgradeMissionProperty>();
}

bool Mission::IsBookmarkedMission() const {
  const auto* landmark = config_.GetCustomProperty<LandmarkMissionProperties>();
  return landmark != nullptr && landmark->IsMissionBookmarked();
}

bool Mission::IsCompletable() const {
  if (latestObjectivePhase_ == MissionPhase::None) {
    for (const auto& objective : config_.MissionObjectives()) {
      if (objective)
        latestObjectivePhase_ = std::max(latestObjectivePhase_, objective->RelevantMissionPhase());
    }
  }
  return phase_ == latestObjectivePhase_ && state_ == MissionPhaseState::Completable;
}

void Mission::UpdateMissionProgress() {
  double done = 0;
  double total = 0;
  bool allMet = true;
  void* data = ProgressData();
  for (IMissionObjective* objective : GetActiveObjectives()) {
    const MissionProgress progress = objective->GetProgress(provider_, data);
    done += progress.first;
    total += progress.second;
    allMet = allMet && progress.first >= progress.second;
  }
  state_ = allMet ? MissionPhaseState::Completable : MissionPhaseState::InProgress;
  progress_ = {done, total};
}

std::vector<IMissionObjective*> Mission::GetActiveObjectives() const {
  std::vector<IMissionObjective*> active;
  for (const auto& objective : config_.MissionObjectives()) {
    if (objective && objective->RelevantMissionPhase() == phase_) active.push_back(objective.get());
  }
  return active;
}

MissionPhase Mission::GetNextMissionPhase() const {
  for (MissionPhase p = NextMissionPhase(phase_); p != MissionPhase::Completed; p = NextMissionPhase(p)) {
    for (const auto& objective : config_.MissionObjectives()) {
      if (objective && objective->RelevantMissionPhase() == p) return p;
    }
  }
  return MissionPhase::Completed;
}

namespace {
std::vector<MissionFactory::Creator>& Creators() {
  static std::vector<MissionFactory::Creator> creators;
  return creators;
}
}  // namespace

void MissionFactory::RegisterCreator(Creator creator) {
  Creators().push_back(std::move(creator));
}

std::shared_ptr<IMission> MissionFactory::CreateMission(const IMissionConfig* config) const {
  if (config == nullptr) return nullptr;
  if (const auto* missionConfig = dynamic_cast<const MissionConfig*>(config)) {
    return std::make_shared<Mission>(*missionConfig, provider_, record_);
  }
  for (const Creator& creator : Creators()) {
    if (auto mission = creator(*config)) return mission;
  }
  return nullptr;
}

}  // namespace hollin
