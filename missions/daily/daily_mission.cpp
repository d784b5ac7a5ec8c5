/*
 * Tracks one daily mission's phase and progress, working out both from the objectives of its
 * generated config.
 */
#include "missions/daily/daily_mission.h"

#include "missions/model/mission.h"

namespace hollin {

DailyMission::DailyMission(std::shared_ptr<const GeneratedMissionConfig> config,
                           const IMissionsDataProvider& provider, IDailyMissionData& data)
    : config_(std::move(config)), provider_(provider), data_(data) {
  // Record needs config_ and data_, which are already set here. Without a record the phase stays
  // None.
  if (const GeneratedMissionData* record = Record()) phase_ = record->missionPhase;
}

bool DailyMission::IsCompletable() const {
  // None marks the highest phase as not yet worked out; later calls reuse the result, as the
  // config is const. Only the last phase can make the mission completable.
  if (latestObjectivePhase_ == MissionPhase::None)
    latestObjectivePhase_ = HighestObjectivePhase(config_->MissionObjectives());
  return phase_ == latestObjectivePhase_ && state_ == MissionPhaseState::Completable;
}

void DailyMission::UpdateMissionProgress() {
  const auto [progress, allMet] = SumObjectiveProgress(GetActiveObjectives(), provider_, Record());
  state_ = allMet ? MissionPhaseState::Completable : MissionPhaseState::InProgress;
  progress_ = progress;
}

std::vector<IMissionObjective*> DailyMission::GetActiveObjectives() const {
  return ObjectivesOfPhase(config_->MissionObjectives(), phase_);
}

MissionPhase DailyMission::GetNextMissionPhase() const {
  return NextObjectivePhase(config_->MissionObjectives(), phase_);
}

}  // namespace hollin
