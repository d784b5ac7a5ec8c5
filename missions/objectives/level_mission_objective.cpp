/*
 * Compares the provider's player level with levelToReach: level 7 against a required 5 is
 * fulfilled and reports (7, 5).
 */
#include "missions/objectives/level_mission_objective.h"

#include "missions/model/i_missions_data_provider.h"

namespace hollin {

bool LevelMissionObjective::IsFulfilled(const IMissionsDataProvider& provider, void*) const {
  return provider.GetPlayerLevel() >= levelToReach;
}

MissionProgress LevelMissionObjective::GetProgress(const IMissionsDataProvider& provider, void*) const {
  return {static_cast<double>(provider.GetPlayerLevel()), static_cast<double>(levelToReach)};
}

}  // namespace hollin
