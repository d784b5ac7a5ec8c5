#pragma once
// The mission graph: which configs the player may have now, which config has an id, which configs a
// save's ids make count as completed, the order in which mission nodes are reached from the entry, and
// which nodes end the graph. Every answer is computed from the graph and the provider when the caller
// walks it; the graph holds no player state. Its mutable state is the id cache (filled on the first
// lookup) and the nodes' traversal overrides (set by the first flattening).
//
// Dispose stops what runs in its nodes and clears the cache and the overrides, here and in every
// embedded graph, and destroys no configuration data: after the game's reload the next run reads the
// same chain and sub-graph objects.
//
// Content errors: a graph without an entry node logs "Graph " + name + " entry node is null." and has
// no entry mission nodes. PrepareForRun, called once when the graph is loaded, fails on a mission id
// used twice ("Duplicate mission id <id> in graph <name>") and gives a config without objectives one
// empty objective with a logged error, so that such a mission cannot hold its chain.

#include <string>
#include <unordered_map>
#include <vector>

#include "frame/configs/i_disposable_config.h"
#include "missions/graph/lazy_sequence.h"
#include "missions/graph/mission_nodes.h"
#include "platform/graph/node_graph.h"

namespace hollin {

class MissionGraph : public platform::graph::NodeGraph, public IDisposableConfig {
 public:
  // One per open chain (or story) node: its first config that is not completed.
  LazySequence<const IMissionConfig*> GetAvailableMissions(const IMissionsDataProvider& provider);
  // Anywhere in the graph, sub-graphs included; null for an id the graph does not hold.
  const IMissionConfig* GetMissionConfigById(const std::string& id);
  // Every config that counts as completed for a save with these active and completed ids.
  MissionConfigList GetPredecessorMissions(const std::vector<std::string>& activeIds,
                                           const std::vector<std::string>& completedIds);
  // Every mission node, sub-graphs flattened, in node-list order.
  LazySequence<AMissionNode*> GetMissionNodes();
  // The mission nodes reachable from the entry, wave by wave.
  LazySequence<AMissionNode*> GetMissionNodesBfs();
  // The nodes of GetMissionNodesBfs holding at least one of the ids, in that order.
  LazySequence<AMissionNode*> GetNodesContainingMissions(const MissionIdSet& ids);
  // The mission nodes without outputs, then the exit mission nodes not listed yet.
  LazySequence<AMissionNode*> GetFinalMissionNodes();
  // The nodes behind a port, sub-graphs resolved.
  static GraphNodes GetConnectedNodes(const platform::graph::NodePort& port);

  MissionNodeList EntryMissionNodes() const;
  MissionNodeList ExitMissionNodes() const;

  // The load-time checks above; throws std::runtime_error for a duplicate id.
  void PrepareForRun();
  void Dispose() override;

 private:
  MissionNodeList FlattenedMissionNodes();
  MissionNodeList MissionNodesBfs();
  static MissionNodeList NodesContaining(const MissionNodeList& bfs, const MissionIdSet& ids);

  std::unordered_map<std::string, const IMissionConfig*> cachedMissionConfigs;
  bool cacheBuilt_ = false;
};

}  // namespace hollin
