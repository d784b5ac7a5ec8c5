/*
 * Sorts mission configs into ordered lists keyed by group id and answers position, prefix and size
 * queries from them. Start fills the map through BuildGroups; the const queries only read it, so
 * before Start they find no group. GroupIdOf decides which group a config belongs to, for building
 * and lookup alike.
 */
#include "missions/service/mission_group_service.h"

#include <algorithm>

#include "missions/configs/mission_config.h"
#include "missions/service/mission_service.h"

namespace hollin {

platform::async::Task<> MissionGroupService::Start() {
  // Cleared up front, so a restart that finds no manager leaves no groups from the earlier run.
  groupedMissions.clear();
  MissionService* missions = MissionService::TryGet();
  MissionManager* manager = missions != nullptr ? missions->GetMissionManager() : nullptr;
  if (manager != nullptr) BuildGroups(manager->GetMissionNodesBfs().ToVector());
  co_return;
}

void MissionGroupService::BuildGroups(const MissionNodeList& nodesInGraphOrder) {
  groupedMissions.clear();
  for (const AMissionNode* node : nodesInGraphOrder) {
    for (const IMissionConfig* candidate : node->MissionConfigs()) {
      // A candidate of another type casts to null, which GroupIdOf answers with null, so it is
      // skipped.
      const auto* config = dynamic_cast<const MissionConfig*>(candidate);
      if (const std::string* groupId = GroupIdOf(config)) groupedMissions[*groupId].push_back(config);
    }
  }
}

const std::string* MissionGroupService::GroupIdOf(const MissionConfig* config) {
  if (config == nullptr) return nullptr;
  const auto* group = config->GetCustomProperty<ICustomMissionGroupProperty>();
  return group != nullptr ? &group->GroupId() : nullptr;
}

int MissionGroupService::GetGroupIndex(const MissionConfig* config) const {
  const std::string* groupId = GroupIdOf(config);
  if (groupId == nullptr) return -1;
  auto group = groupedMissions.find(*groupId);
  if (group == groupedMissions.end()) return -1;
  // Compares addresses, not ids: a copy of a listed config gives -1.
  auto found = std::find(group->second.begin(), group->second.end(), config);
  return found == group->second.end() ? -1 : static_cast<int>(found - group->second.begin());
}

MissionGroupService::MissionConfigs MissionGroupService::GetGroupMissions(const std::string& groupId,
                                                                          int maxAllowedIndex) const {
  auto group = groupedMissions.find(groupId);
  if (group == groupedMissions.end()) return {};
  const MissionConfigs& configs = group->second;
  const int n = std::min(maxAllowedIndex, static_cast<int>(configs.size()) - 1);
  // With five configs, 2 returns those at positions 0 and 1, 0 returns none and -1 returns all
  // five.
  if (n < 0) return configs;
  return MissionConfigs(configs.begin(), configs.begin() + n);
}

int MissionGroupService::GetGroupMissionCount(const MissionConfig* config) const {
  const std::string* groupId = GroupIdOf(config);
  return groupId == nullptr ? -1 : GetGroupMissionCount(*groupId);
}

int MissionGroupService::GetGroupMissionCount(const std::string& groupId) const {
  auto group = groupedMissions.find(groupId);
  return group == groupedMissions.end() ? -1 : static_cast<int>(group->second.size());
}

}  // namespace hollin
