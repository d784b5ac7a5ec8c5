#pragma once
// Numbers the missions of each mission group: a group is every config with a MissionGroupProperties of
// one id, in the order in which the graph reaches its nodes from the entry (breadth first, configs in
// chain order). Built once when the service starts, from the mission service's graph; a changed graph
// needs a restart. Without a mission service or a graph every group is empty.

#include <map>
#include <string>
#include <vector>

#include "frame/services/abstract_service.h"
#include "missions/graph/mission_nodes.h"

namespace hollin {

class MissionConfig;

class MissionGroupService final : public AbstractService<MissionGroupService> {
 public:
  using MissionConfigs = std::vector<const MissionConfig*>;

  platform::async::Task<> Start() override;

  // Replaces the groups with those of these nodes, taken in this order (Start passes the graph's
  // breadth-first walk).
  void BuildGroups(const MissionNodeList& nodesInGraphOrder);

  // The config's position in its group; -1 for null, no group property, an unknown group or a config
  // its group does not list.
  int GetGroupIndex(const MissionConfig* config) const;
  // The configs before position n = min(maxAllowedIndex, size - 1); the whole group when n < 0 (pass
  // -1 for all of it); empty for an unknown group.
  MissionConfigs GetGroupMissions(const std::string& groupId, int maxAllowedIndex) const;
  // The size of the config's group; -1 for null, no group property or a group without a list.
  int GetGroupMissionCount(const MissionConfig* config) const;
  // -1 for an unknown group.
  int GetGroupMissionCount(const std::string& groupId) const;

 private:
  static const std::string* GroupIdOf(const MissionConfig* config);

  std::map<std::string, MissionConfigs> groupedMissions;
};

}  // namespace hollin
