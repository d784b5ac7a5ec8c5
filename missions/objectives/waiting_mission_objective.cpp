/*
 * Turns the schedule group's time to start into a target date and measures the wait from the saved
 * start to it. The target is worked out anew on each call; only the start is stored.
 */
#include "missions/objectives/waiting_mission_objective.h"

#include "conditions/schedule_matcher.h"
#include "frame/time/time_provider_static.h"
#include "missions/model/mission_game_data.h"

namespace hollin {

using platform::DateTimeOffset;
using platform::TimeSpan;

namespace {

DateTimeOffset Now() {
  return TimeProviderStatic::Get().GetTime();
}

}  // namespace

TimeSpan WaitingMissionObjective::TimeToStart() const {
  return groupMatcher.TimeToStart();
}

DateTimeOffset WaitingMissionObjective::TargetDate(const DateTimeOffset& now) const {
  const TimeSpan toStart = TimeToStart();
  // Zero, negative and NEVER all fall through to now, which ends the wait.
  if (toStart > TimeSpan::Zero && toStart < NEVER) return now + toStart;
  return now;
}

void WaitingMissionObjective::SetupForInitialMissionPhase(void* missionData) {
  if (auto* data = static_cast<MissionProgressData*>(missionData))
    data->waitingObjectiveStartedTimeInSeconds = Now().ToUnixTimeSeconds();
}

int64_t WaitingMissionObjective::GetElapsedTimeInSeconds(MissionProgressData& missionData) const {
  const int64_t now = Now().ToUnixTimeSeconds();
  // 0 means no start yet. The write goes into the caller's record, so reading progress can change
  // the data to be saved.
  if (missionData.waitingObjectiveStartedTimeInSeconds == 0)
    missionData.waitingObjectiveStartedTimeInSeconds = now;
  return now - missionData.waitingObjectiveStartedTimeInSeconds;
}

MissionProgress WaitingMissionObjective::GetProgress(const IMissionsDataProvider&, void* missionData) const {
  auto* data = static_cast<MissionProgressData*>(missionData);
  if (data == nullptr) return {0.0, 1.0};
  // Must come before the subtraction below, since this call fills in a missing start.
  const auto elapsed = static_cast<double>(GetElapsedTimeInSeconds(*data));
  const int64_t target = TargetDate(Now()).ToUnixTimeSeconds();
  // With a start of 1000, a time of 1600 and 400 seconds to go, the pair is (600, 1000). Once the
  // target is now, it is (600, 600) and IsFulfilled holds.
  return {elapsed, static_cast<double>(target - data->waitingObjectiveStartedTimeInSeconds)};
}

bool WaitingMissionObjective::IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const {
  const MissionProgress progress = GetProgress(provider, missionData);
  return progress.first >= progress.second;
}

int64_t WaitingMissionObjective::GetTimeLeftToCompletion(MissionProgressData*) const {
  const DateTimeOffset now = Now();
  // Needs no record, as the start does not affect the time left; 0 when the target is now.
  return TargetDate(now).ToUnixTimeSeconds() - now.ToUnixTimeSeconds();
}

void WaitingMissionObjective::Dispose() {
  groupMatcher.Dispose();
}

}  // namespace hollin
