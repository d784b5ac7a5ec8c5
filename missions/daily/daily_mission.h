#pragma once
// A daily mission at run time. It owns its generated config; its phase starts from the saved record,
// which the mission service writes as phases complete. The objectives get the saved record as the
// mission's data, looked up by id each time (the list moves its records when it changes).

#include <memory>
#include <string>
#include <vector>

#include "missions/daily/daily_mission_data.h"
#include "missions/daily/generated_mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_missions_data_provider.h"

namespace hollin {

class DailyMission final : public IMission {
 public:
  DailyMission(std::shared_ptr<const GeneratedMissionConfig> config, const IMissionsDataProvider& provider,
               IDailyMissionData& data);

  MissionPhase GetMissionPhase() const override { return phase_; }
  void SetMissionPhase(MissionPhase phase) override { phase_ = phase; }
  MissionPhaseState GetMissionPhaseState() const override { return state_; }
  void SetMissionPhaseState(MissionPhaseState state) override { state_ = state; }
  const IMissionConfig& MissionConfig() const override { return *config_; }
  const std::string& Id() const override { return config_->Id(); }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return false; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return progress_; }
  bool IsCompletable() const override;
  void UpdateMissionProgress() override;
  std::vector<IMissionObjective*> GetActiveObjectives() const override;
  MissionPhase GetNextMissionPhase() const override;

  const GeneratedMissionConfig& Config() const { return *config_; }
  // Null once the record left the save.
  GeneratedMissionData* Record() const { return data_.FindGeneratedMission(Id()); }

 private:
  std::shared_ptr<const GeneratedMissionConfig> config_;
  const IMissionsDataProvider& provider_;
  IDailyMissionData& data_;
  MissionPhase phase_ = MissionPhase::None;
  MissionPhaseState state_ = MissionPhaseState::None;
  MissionProgress progress_{0.0, 0.0};
  mutable MissionPhase latestObjectivePhase_ = MissionPhase::None;
};

}  // namespace hollin
