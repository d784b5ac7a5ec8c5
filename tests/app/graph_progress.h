#pragma once
// Moves the booted game's mission graph forward without playing: the missions named count as done.

#include <memory>
#include <string>
#include <vector>

#include "missions/model/i_mission.h"
#include "missions/service/mission_service.h"

namespace hollin::testing {

// Everything in `done` counts as completed, then the missions refresh; returns the active `id` (null
// when it did not become active).
inline std::shared_ptr<IMission> ActiveAfterTheOthers(const std::vector<std::string>& done,
                                                      const std::string& id) {
  MissionService& missions = MissionService::Get();
  MissionManager& manager = *missions.GetMissionManager();
  for (const std::string& before : done) {
    // The first mission is already active at boot and leaves the list only through a completion.
    if (auto active = missions.GetActiveMissionById(before)) {
      manager.CompleteMission(active);
    } else {
      manager.CompleteMissionById(before);
    }
  }
  missions.Refresh();
  return missions.GetActiveMissionById(id);
}

}  // namespace hollin::testing
