#pragma once
// A graph mission at run time, and the factory that makes the right mission for a config.
//
// The mission reads its saved entry through the record by id each time: the entries live in a list that
// moves them when it grows, and a dropped mission (still held by a queued signal) simply has none.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_missions_data_provider.h"
#include "missions/model/mission_game_data.h"

namespace hollin {

// Phase after `phase` in declaration order; Completed stays Completed.
MissionPhase NextMissionPhase(MissionPhase phase);

// The phase rules every mission kind applies to its objective list.
using MissionObjectiveList = std::vector<std::shared_ptr<IMissionObjective>>;
std::vector<IMissionObjective*> ObjectivesOfPhase(const MissionObjectiveList& objectives, MissionPhase phase);
// None without objectives.
MissionPhase HighestObjectivePhase(const MissionObjectiveList& objectives);
// The first later phase some objective has; Completed when none has.
MissionPhase NextObjectivePhase(const MissionObjectiveList& objectives, MissionPhase current);
// The summed progress of the objectives, and whether each is met (also when there is none).
std::pair<MissionProgress, bool> SumObjectiveProgress(const std::vector<IMissionObjective*>& objectives,
                                                      const IMissionsDataProvider& provider,
                                                      void* missionData);

class Mission : public IMission {
 public:
  Mission(const hollin::MissionConfig& config, const IMissionsDataProvider& provider,
          MissionGameData& record);

  MissionPhase GetMissionPhase() const override { return phase_; }
  void SetMissionPhase(MissionPhase phase) override { phase_ = phase; }
  MissionPhaseState GetMissionPhaseState() const override { return state_; }
  void SetMissionPhaseState(MissionPhaseState state) override { state_ = state; }
  const IMissionConfig& MissionConfig() const override { return config_; }
  const std::string& Id() const override { return config_.Id(); }
  bool ShowMissionWidget() const override;
  bool MainProgressionMission() const override;
  bool IsBookmarkedMission() const override;
  MissionProgress Progress() const override { return progress_; }
  bool IsCompletable() const override;
  void UpdateMissionProgress() override;
  std::vector<IMissionObjective*> GetActiveObjectives() const override;
  MissionPhase GetNextMissionPhase() const override;

  // The saved entry of this mission, or null once it left the record.
  MissionProgressData* ProgressData() const { return record_.FindProgress(Id()); }

 private:
  const hollin::MissionConfig& config_;
  const IMissionsDataProvider& provider_;
  MissionGameData& record_;
  MissionPhase phase_ = MissionPhase::None;
  MissionPhaseState state_ = MissionPhaseState::None;
  MissionProgress progress_{0.0, 0.0};
  mutable MissionPhase latestObjectivePhase_ = MissionPhase::None;
};

class MissionFactory {
 public:
  // Makes the mission of a config kind other than MissionConfig (the story missions add theirs), or none.
  using Creator = std::function<std::shared_ptr<IMission>(const IMissionConfig&)>;
  static void RegisterCreator(Creator creator);

  MissionFactory(const IMissionsDataProvider& provider, MissionGameData& record)
      : provider_(provider), record_(record) {}

  // A Mission for a MissionConfig (or a subclass), a registered kind's mission, otherwise none.
  std::shared_ptr<IMission> CreateMission(const IMissionConfig* config) const;

 private:
  const IMissionsDataProvider& provider_;
  MissionGameData& record_;
};

}  // namespace hollin
