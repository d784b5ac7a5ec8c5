/*
 * Derives everything from the saved start time and the clock, so no timer runs here.
 * SetupForInitialMissionPhase must write the start first; progress, fulfilment and time left then
 * share GetElapsedTimeInSeconds.
 */
#include "missions/objectives/time_mission_objective.h"

#include <algorithm>

#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "missions/model/mission_game_data.h"

namespace hollin {

namespace {

int64_t NowUnixSeconds() {
  return TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
}

}  // namespace

void TimeMissionObjective::SetupForInitialMissionPhase(void* missionData) {
  if (auto* data = static_cast<MissionProgressData*>(missionData))
    data->timeObjectiveStartedTimeInSeconds = NowUnixSeconds();
}

int64_t TimeMissionObjective::GetElapsedTimeInSeconds(const MissionProgressData& missionData) const {
  const int64_t start = missionData.timeObjectiveStartedTimeInSeconds;
  // 0 marks a start not yet written; without this check the elapsed time would count from 1970.
  if (start == 0) return 0;
  // The skip time replaces the clock: a start of 1000 and a skip at 1300 give 300 however late it
  // is read.
  if (ObjectiveSkippedUnixTimestamp != 0) return ObjectiveSkippedUnixTimestamp - start;
  return NowUnixSeconds() - start;
}

MissionProgress TimeMissionObjective::GetProgress(const IMissionsDataProvider&, void* missionData) const {
  const auto* data = static_cast<const MissionProgressData*>(missionData);
  const int64_t elapsed = data != nullptr ? GetElapsedTimeInSeconds(*data) : 0;
  const float done = static_cast<float>(std::min(elapsed, durationInSeconds));
  return {done, static_cast<float>(durationInSeconds)};
}

bool TimeMissionObjective::IsFulfilled(const IMissionsDataProvider&, void* missionData) const {
  const auto* data = static_cast<const MissionProgressData*>(missionData);
  // Null data or an empty id is logged and never fulfilled, while GetProgress quietly reports 0
  // elapsed for null.
  if (data == nullptr || data->missionId.empty()) {
    Log::Error(MISSING_MISSION_ID_ERROR);
    return false;
  }
  return GetElapsedTimeInSeconds(*data) >= durationInSeconds;
}

int64_t TimeMissionObjective::GetTimeLeftToCompletion(MissionProgressData* missionData) const {
  const int64_t elapsed = missionData != nullptr ? GetElapsedTimeInSeconds(*missionData) : 0;
  // Stops at 0 once the duration has passed.
  return std::max<int64_t>(durationInSeconds - elapsed, 0);
}

}  // namespace hollin
