/*
 * Searches the live save list, so changes through the returned pointer change the save.
 */
#include "missions/daily/daily_mission_data.h"

namespace hollin {

GeneratedMissionData* IDailyMissionData::FindGeneratedMission(const std::string& missionId) {
  for (GeneratedMissionData& record : GeneratedMissions()) {
    if (record.id == missionId) return &record;
  }
  return nullptr;
}

}  // namespace hollin
