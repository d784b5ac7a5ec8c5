#pragma once
// A story mission at run time: always completable, nothing to measure, completed by the command that
// plays it. PlayStory runs the script: each step that does not start beside the previous one first waits
// for every step started so far; a cancelled token ends the run quietly, without starting more steps
// and without waiting for the running ones. A failing step fails the run when it is awaited.

#include <memory>
#include <string>
#include <vector>

#include "missions/model/i_mission.h"
#include "missions/story/story_mission_config.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

class StoryMission final : public IMission {
 public:
  explicit StoryMission(const StoryMissionConfig& config) : missionConfig(&config) {}

  MissionPhase GetMissionPhase() const override { return phase_; }
  void SetMissionPhase(MissionPhase phase) override { phase_ = phase; }
  MissionPhaseState GetMissionPhaseState() const override { return MissionPhaseState::Completable; }
  void SetMissionPhaseState(MissionPhaseState /*state*/) override {}
  const IMissionConfig& MissionConfig() const override { return *missionConfig; }
  const std::string& Id() const override { return missionConfig->Id(); }
  bool ShowMissionWidget() const override { return !missionConfig->AutoPlay(); }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {0.0, 0.0}; }
  bool IsCompletable() const override { return true; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override;
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }

  bool AutoPlay() const { return missionConfig->AutoPlay(); }
  const StoryMissionConfig& Config() const { return *missionConfig; }
  platform::async::Task<> PlayStory(platform::async::CancellationToken token);

 private:
  const StoryMissionConfig* missionConfig;
  MissionPhase phase_ = MissionPhase::None;
};

// The mission factory's maker for story configs.
std::shared_ptr<IMission> CreateStoryMission(const IMissionConfig& config);

}  // namespace hollin
