#pragma once
// What a mission condition asks of a mission. Saved as its integer.

#include <cstdint>
#include <string>

namespace hollin {

enum class MissionMatcherType : int32_t {
  Completed = 0,
  LastMissionPhaseCompletable = 1,
  Active = 2,
  ActiveMissionPhaseCompletable = 3,
};

class MissionManager;

// The manager's answer for one mission id; false for an id it does not hold and a value outside the
// enumeration.
bool MissionPasses(const MissionManager& manager, const std::string& missionId, MissionMatcherType type);

}  // namespace hollin
