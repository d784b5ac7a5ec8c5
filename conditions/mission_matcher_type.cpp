/*
 * Maps each mission question to one call on the mission manager, so that the matchers for one
 * mission and for an amount of missions share the same rules.
 */
#include "conditions/mission_matcher_type.h"

#include "missions/model/mission_manager.h"

namespace hollin {

bool MissionPasses(const MissionManager& manager, const std::string& missionId, MissionMatcherType type) {
  switch (type) {
    case MissionMatcherType::Completed:
      return manager.IsCompleted(missionId);
    case MissionMatcherType::LastMissionPhaseCompletable:
      return manager.IsMissionLastPhaseCompletable(missionId);
    case MissionMatcherType::Active:
      return manager.IsActive(missionId);
    case MissionMatcherType::ActiveMissionPhaseCompletable:
      return manager.IsMissionActivePhaseCompletable(missionId);
  }
  // Reached by an integer outside the enumeration, such as 7.
  return false;
}

}  // namespace hollin
