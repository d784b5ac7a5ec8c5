/*
 * Tags a currency change by the mission behind it, with a regular tag as the fallback.
 */
#include "messaging/tracking_helpers.h"

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_mission.h"

namespace hollin {

std::string TrackingHelpers::GetCurrencyChangedActionTrackingString(const IMission* mission) {
  if (mission == nullptr) return REGULAR_MISSION_ACTION;
  // Tested before the landmark case, so a daily mission with landmark properties still reports as
  // daily.
  if (Hook<IHudMissionsHook>::Get().IsDailyMission(*mission)) return DAILY_MISSION_ACTION;
  // A config of another class fails the cast and ends up regular.
  const auto* config = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
  if (config != nullptr && config->HasCustomProperty<LandmarkMissionProperties>())
    return LANDMARK_MISSION_ACTION;
  return REGULAR_MISSION_ACTION;
}

}  // namespace hollin
