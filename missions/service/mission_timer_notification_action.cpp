/*
 * Schedules a device notification for the next mission timer. Execute takes the missions and their
 * records from the mission service, lets NextTimerSeconds choose the wait, and hands the local
 * delivery time to the notifications hook.
 */
#include "missions/service/mission_timer_notification_action.h"

#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission_game_data.h"
#include "missions/service/mission_service.h"
#include "platform/engine/engine.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeOffset;

int64_t MissionTimerNotificationAction::NextTimerSeconds(
    const std::vector<std::shared_ptr<IMission>>& missions,
    const std::function<void*(const IMission&)>& missionData, int64_t minimumInactiveTimeSeconds) {
  // -1 marks that nothing was found yet, which the comparison below relies on to accept the first
  // candidate.
  int64_t next = -1;
  for (const std::shared_ptr<IMission>& mission : missions) {
    if (mission->GetMissionPhaseState() != MissionPhaseState::InProgress) continue;
    const std::vector<ITimeObjective*> objectives = mission->GetActiveObjectives<ITimeObjective>();
    if (objectives.empty()) continue;
    auto* data = static_cast<MissionProgressData*>(missionData ? missionData(*mission) : nullptr);
    const int64_t left = objectives.front()->GetTimeLeftToCompletion(data);
    // The minimum itself does not qualify. With a minimum of 60 and times left of 30, 300 and 120,
    // 30 is skipped, 300 is taken and 120 replaces it.
    if (left > minimumInactiveTimeSeconds && (next < 0 || left < next)) next = left;
  }
  return next;
}

void MissionTimerNotificationAction::Execute() {
  const LocalNotificationActionConfig* config = ActionConfig();
  MissionService* missions = MissionService::TryGet();
  if (config == nullptr || missions == nullptr) return;
  const int64_t seconds = NextTimerSeconds(
      missions->Missions(), [missions](const IMission& mission) { return missions->GetMissionData(mission); },
      config->minimumInactiveTimeSeconds);
  // Covers the -1 for no timer, and a zero that a negative minimum would let through.
  if (seconds <= 0) return;
  const platform::Engine* engine = platform::Engine::current();
  if (engine == nullptr) return;
  // The device's own clock: the notification is delivered by the device.
  const DateTime utc = DateTime::SpecifyKind(engine->clock().UtcNow(), platform::DateTimeKind::Utc);
  // ToOffset keeps the instant and changes the wall time: 10:00 UTC at an offset of +2 hours
  // becomes 12:00 +02:00, and 120 seconds more give 12:02.
  const DateTimeOffset localNow = DateTimeOffset(utc).ToOffset(platform::LocalTimeZone::UtcOffset(utc));
  Hook<ILocalNotificationsHook>::Get().SendNotification(
      *config, localNow + platform::TimeSpan::FromSeconds(static_cast<double>(seconds)), false);
}

}  // namespace hollin
