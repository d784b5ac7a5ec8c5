#pragma once
// The nodes of the mission graph. A connection from a node's "unlocks" to another's "dependencies"
// makes the second depend on the first; the entry node's "entryNodes" start the graph and the exit
// node's "exitNodes" end it. A sub-graph node stands for the mission nodes of another graph: behind
// its input it reads as that graph's entry mission nodes, behind its output as its exit mission nodes.
//
// Flattening a graph (MissionGraph::GetMissionNodes) stores traversal overrides on the mission nodes
// wired to a sub-graph's entry or exit node: they take the sub-graph node's outer neighbours as their
// own. The overrides stay on the node object until ClearTraversalOverrides (the graph's Dispose), so a
// sub-graph asset embedded in two places keeps the context of its first embedding.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "frame/configs/i_disposable_config.h"
#include "missions/model/i_mission_config.h"
#include "missions/model/i_missions_data_provider.h"
#include "platform/engine/json_record.h"
#include "platform/graph/node_graph.h"

namespace hollin {

class MissionChain;
class MissionGraph;
class AMissionNode;

using GraphNodes = std::vector<platform::graph::Node*>;
using MissionNodeList = std::vector<AMissionNode*>;
using MissionConfigList = std::vector<const IMissionConfig*>;
using MissionIdSet = std::unordered_set<std::string>;

class IGraphTraversalNode {
 public:
  virtual ~IGraphTraversalNode() = default;
  virtual GraphNodes InputNodes() const = 0;
  virtual GraphNodes OutputNodes() const = 0;
};

class IMissionNodeRequirement {
 public:
  virtual ~IMissionNodeRequirement() = default;
  // True when this predecessor no longer holds back its successors.
  virtual bool IsMeetingRequirement(const IMissionsDataProvider& provider) const = 0;
};

class IMissionNode : public IGraphTraversalNode, public IMissionNodeRequirement {
 public:
  virtual bool IsAvailable(const IMissionsDataProvider& provider) const = 0;
  // In play order.
  virtual MissionConfigList MissionConfigs() const = 0;
  // The configs from the first up to the last one whose id is in `ids` (that one only with
  // includeFinal); nothing when none is.
  virtual MissionConfigList GetPredecessorMissions(const MissionIdSet& ids, bool includeFinal) const = 0;
};

class IMissionNodesContainer {
 public:
  virtual ~IMissionNodesContainer() = default;
  virtual MissionNodeList EntryMissionNodes() const = 0;
  virtual MissionNodeList ExitMissionNodes() const = 0;
  // The mission nodes it stands for; the parents' neighbours when it sits inside a sub-graph (null
  // at the top).
  virtual MissionNodeList MissionNodes(const GraphNodes* parentInputs, const GraphNodes* parentOutputs) = 0;
};

// The nodes behind every port of one direction, sub-graphs resolved.
GraphNodes ConnectedNodesOf(const platform::graph::Node& node, platform::graph::IO direction);

class AMissionNode : public platform::graph::Node,
                     public IMissionNode,
                     public IMissionNodesContainer,
                     public IDisposableConfig {
 public:
  static constexpr const char* INPUT_PORT = "dependencies";
  static constexpr const char* OUTPUT_PORT = "unlocks";

  AMissionNode();

  GraphNodes InputNodes() const override;
  GraphNodes OutputNodes() const override;
  bool IsAvailable(const IMissionsDataProvider& provider) const override;
  MissionConfigList GetPredecessorMissions(const MissionIdSet& ids, bool includeFinal) const override;

  MissionNodeList EntryMissionNodes() const override;
  MissionNodeList ExitMissionNodes() const override;
  MissionNodeList MissionNodes(const GraphNodes* parentInputs, const GraphNodes* parentOutputs) override;

  void ClearTraversalOverrides();
  bool HasTraversalOverrides() const {
    return overriddenInputNodes.has_value() || overriddenOutputNodes.has_value();
  }
  void Dispose() override;

 private:
  std::optional<GraphNodes> overriddenInputNodes;
  std::optional<GraphNodes> overriddenOutputNodes;
};

// A node over one mission chain.
class MissionNode : public AMissionNode {
 public:
  // The whole chain is completed.
  bool IsMeetingRequirement(const IMissionsDataProvider& provider) const override;
  // The chain's configs; nothing when no chain is set.
  MissionConfigList MissionConfigs() const override;
  void Dispose() override;

  MissionChain* missionChain = nullptr;

  PLATFORM_RECORD(MissionNode, id, missionChain, ports)
};

class MissionSubGraphNode : public platform::graph::Node,
                            public IMissionNodesContainer,
                            public IMissionNodeRequirement,
                            public IGraphTraversalNode,
                            public IDisposableConfig {
 public:
  MissionSubGraphNode();

  GraphNodes InputNodes() const override;
  GraphNodes OutputNodes() const override;
  // No mission node of the embedded graph fails its requirement (nested sub-graphs are not asked).
  bool IsMeetingRequirement(const IMissionsDataProvider& provider) const override;
  MissionNodeList EntryMissionNodes() const override;
  MissionNodeList ExitMissionNodes() const override;
  MissionNodeList MissionNodes(const GraphNodes* parentInputs, const GraphNodes* parentOutputs) override;
  void Dispose() override;

  MissionGraph* missionGraph = nullptr;

  PLATFORM_RECORD(MissionSubGraphNode, id, missionGraph, ports)
};

class EntryNode : public platform::graph::Node {
 public:
  static constexpr const char* OUTPUT_PORT = "entryNodes";
  EntryNode();
  GraphNodes EntryNodes() const;

  PLATFORM_RECORD(EntryNode, id, ports)
};

class ExitNode : public platform::graph::Node {
 public:
  static constexpr const char* INPUT_PORT = "exitNodes";
  ExitNode();
  GraphNodes ExitNodes() const;

  PLATFORM_RECORD(ExitNode, id, ports)
};

}  // namespace hollin
