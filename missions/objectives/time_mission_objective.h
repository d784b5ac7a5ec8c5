#pragma once
// The Time phase waits a fixed duration from the moment the phase began (the saved
// timeObjectiveStartedTimeInSeconds, Unix seconds of the time provider), so the wait goes on while the
// game is closed. Progress is (min(elapsed, duration), duration).
//
// The untyped mission record is the graph mission's MissionProgressData; null counts as missing.

#include <cstdint>

#include "missions/model/i_mission_objective.h"
#include "missions/model/i_setup_phase_objective.h"
#include "missions/model/i_time_objective.h"
#include "platform/engine/json_record.h"

namespace hollin {

class TimeMissionObjective : public IMissionObjective, public ITimeObjective, public ISetupPhaseObjective {
 public:
  static constexpr const char* MISSING_MISSION_ID_ERROR =
      "Mission Id missing while checking timeMissionObjective is fulfilled!";

  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Time; }
  bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const override;
  MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const override;
  int64_t GetTimeLeftToCompletion(MissionProgressData* missionData) const override;
  void SetupForInitialMissionPhase(void* missionData) override;

  int64_t DurationInSeconds() const { return durationInSeconds; }
  // 0 before the phase began; with a skip, the time stops at the skip.
  int64_t GetElapsedTimeInSeconds(const MissionProgressData& missionData) const;

  int64_t durationInSeconds = 0;
  // Set by the paid skip just before the phase is completed; lives on the config's object and is never
  // saved. 0: not skipped.
  int64_t ObjectiveSkippedUnixTimestamp = 0;

  PLATFORM_RECORD(TimeMissionObjective, durationInSeconds)
};

}  // namespace hollin
