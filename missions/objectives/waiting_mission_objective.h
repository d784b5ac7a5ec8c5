#pragma once
// The Time phase waits until a schedule group next holds (a market day): fulfilled once the group's
// current or next interval has begun, or when no interval lies ahead (an empty group too). The wait's
// start is the saved waitingObjectiveStartedTimeInSeconds, written when the phase begins or, for an
// entry that has none, on the first read. Progress is (now - start, target - start), where the target
// is the next interval's start, or now when the group already holds or never will.
//
// In a mission config: {"$type": "WaitingMissionObjective", "groupMatcher": {"evaluationType": 0,
// "matchers": [{"$type": "DaysOfWeekMatcher", ...}]}}. The untyped record is the graph mission's
// MissionProgressData; null counts as missing.

#include <cstdint>

#include "conditions/group_matcher.h"
#include "frame/configs/i_disposable_config.h"
#include "missions/model/i_mission_objective.h"
#include "missions/model/i_setup_phase_objective.h"
#include "missions/model/i_time_objective.h"
#include "platform/engine/date_time.h"
#include "platform/engine/json_record.h"

namespace hollin {

class WaitingMissionObjective : public IMissionObjective,
                                public ITimeObjective,
                                public ISetupPhaseObjective,
                                public IDisposableConfig {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Time; }
  bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const override;
  MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const override;
  int64_t GetTimeLeftToCompletion(MissionProgressData* missionData) const override;
  void SetupForInitialMissionPhase(void* missionData) override;
  // Disposes the group's watches and caches.
  void Dispose() override;

  // The group's time to start: zero or negative inside an interval, NEVER with nothing ahead.
  platform::TimeSpan TimeToStart() const;
  // Writes the start first when the entry has none.
  int64_t GetElapsedTimeInSeconds(MissionProgressData& missionData) const;

  // Asking a group may start its members' caches, hence mutable behind the const objective.
  mutable GroupMatcher groupMatcher;

  PLATFORM_RECORD(WaitingMissionObjective, groupMatcher)

 private:
  platform::DateTimeOffset TargetDate(const platform::DateTimeOffset& now) const;
};

}  // namespace hollin
