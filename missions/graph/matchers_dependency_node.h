#pragma once
// A condition in the mission graph: its "targetNode" output goes to the "dependencies" of the nodes it
// holds back, and they stay unavailable until its condition group matches. The group is asked when the
// missions refresh, so a group that starts to match opens its nodes at the next refresh. Without a group
// in the file the node has an empty one, which matches. What a connected node reads through the port is
// the node itself (the graph's default).
//
// In a graph file: {"$type": "MatchersDependencyNode", "id": ..., "groupMatcher": {"evaluationType": 1,
// "matchers": [{"$type": ...}]}, "ports": {"targetNode": [...]}}.

#include "conditions/group_matcher.h"
#include "frame/configs/i_disposable_config.h"
#include "missions/graph/mission_nodes.h"
#include "platform/engine/json_record.h"
#include "platform/graph/node_graph.h"

namespace hollin {

class MatchersDependencyNode final : public platform::graph::Node,
                                     public IMissionNodeRequirement,
                                     public IDisposableConfig {
 public:
  static constexpr const char* OUTPUT_PORT = "targetNode";

  MatchersDependencyNode();

  // The group matches now; the provider's player state plays no part.
  bool IsMeetingRequirement(const IMissionsDataProvider& provider) const override;
  // Disposes the group (its watches and caches); the node stays usable.
  void Dispose() override;

  // Asking a group may start its members' caches, hence mutable behind the const requirement.
  mutable GroupMatcher groupMatcher;

  PLATFORM_RECORD(MatchersDependencyNode, id, groupMatcher, ports)
};

}  // namespace hollin
