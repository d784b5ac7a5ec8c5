/*
 * Moves a mission through its phases by its objectives. Free functions select the objectives of a
 * phase, find the next phase and sum progress; Mission applies them to its config and saved entry.
 * UpdateMissionProgress stores the sum and the state, so Progress and IsCompletable answer from
 * the last update, and setting a phase recomputes nothing by itself. MissionFactory chooses the
 * mission class for a config.
 */
#include "missions/model/mission.h"

#include <algorithm>

#include "city/missions/city_mission_properties.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "missions/model/i_mission_card_ignore_property.h"

namespace hollin {

MissionPhase NextMissionPhase(MissionPhase phase) {
  const auto* end = std::end(MISSION_PHASES);
  const auto* found = std::find(std::begin(MISSION_PHASES), end, phase);
  // The last phase of the table and a phase that is not in it both give Completed, which is what
  // ends the loop in NextObjectivePhase.
  if (found == end || found + 1 == end) return MissionPhase::Completed;
  return *(found + 1);
}

std::vector<IMissionObjective*> ObjectivesOfPhase(const MissionObjectiveList& objectives,
                                                  MissionPhase phase) {
  std::vector<IMissionObjective*> active;
  for (const auto& objective : objectives) {
    // Empty entries are skipped. The raw pointers stay owned by the objective list and must not
    // outlive it.
    if (objective && objective->RelevantMissionPhase() == phase) active.push_back(objective.get());
  }
  return active;
}

MissionPhase HighestObjectivePhase(const MissionObjectiveList& objectives) {
  MissionPhase highest = MissionPhase::None;
  for (const auto& objective : objectives) {
    // Compares enum values, while NextMissionPhase walks the table, so both orders have to agree.
    if (objective) highest = std::max(highest, objective->RelevantMissionPhase());
  }
  return highest;
}

MissionPhase NextObjectivePhase(const MissionObjectiveList& objectives, MissionPhase current) {
  // Starts after the current phase, so unmet objectives of the current phase do not hold it back.
  for (MissionPhase p = NextMissionPhase(current); p != MissionPhase::Completed; p = NextMissionPhase(p)) {
    if (!ObjectivesOfPhase(objectives, p).empty()) return p;
  }
  return MissionPhase::Completed;
}

std::pair<MissionProgress, bool> SumObjectiveProgress(const std::vector<IMissionObjective*>& objectives,
                                                      const IMissionsDataProvider& provider,
                                                      void* missionData) {
  MissionProgress sum{0.0, 0.0};
  bool allMet = true;
  for (IMissionObjective* objective : objectives) {
    const MissionProgress progress = objective->GetProgress(provider, missionData);
    sum.first += progress.first;
    sum.second += progress.second;
    // Judged per objective, not on the sums: 5 of 3 and 1 of 3 add up to 6 of 6, yet the second is
    // short and allMet is false.
    allMet = allMet && progress.first >= progress.second;
  }
  return {sum, allMet};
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
  // Found on first use and then kept, so the config's objectives must not change afterwards.
  // Without objectives it stays None and is looked up again on each call.
  if (latestObjectivePhase_ == MissionPhase::None)
    latestObjectivePhase_ = HighestObjectivePhase(config_.MissionObjectives());
  return phase_ == latestObjectivePhase_ && state_ == MissionPhaseState::Completable;
}

void Mission::UpdateMissionProgress() {
  // ProgressData may be null here, and objectives that use it must cope. A phase without
  // objectives gives 0 of 0 and becomes Completable.
  const auto [progress, allMet] = SumObjectiveProgress(GetActiveObjectives(), provider_, ProgressData());
  state_ = allMet ? MissionPhaseState::Completable : MissionPhaseState::InProgress;
  progress_ = progress;
}

std::vector<IMissionObjective*> Mission::GetActiveObjectives() const {
  return ObjectivesOfPhase(config_.MissionObjectives(), phase_);
}

MissionPhase Mission::GetNextMissionPhase() const {
  return NextObjectivePhase(config_.MissionObjectives(), phase_);
}

namespace {
std::vector<MissionFactory::Creator>& Creators() {
  // Built on first use, so creators can be registered during static initialization in other source
  // files.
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
  // Tried in registration order; the first creator that returns a mission wins.
  for (const Creator& creator : Creators()) {
    if (auto mission = creator(*config)) return mission;
  }
  return nullptr;
}

}  // namespace hollin
