/*
 * Answers questions about a mission graph as if its nested graphs were laid out flat: which
 * missions are open, in what order nodes follow one another and what must have come before a given
 * mission. Most queries build on FlattenedMissionNodes or on the breadth-first order from
 * MissionNodesBfs, and the lazy ones compute their answer when walked. PrepareForRun checks and
 * completes the mission configs, while lookups by id use a cache that Dispose resets.
 */
#include "missions/graph/mission_graph.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "frame/log/log.h"
#include "missions/configs/mission_chain.h"
#include "missions/objectives/empty_mission_objective.h"

namespace hollin {

using platform::graph::Node;

namespace {

// Keeps the first position of a value. The search is linear, in exchange for a stable order.
template <class T>
void AppendUnique(std::vector<T>& list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The inputs of a node that are mission nodes.
MissionNodeList InputMissionNodes(const AMissionNode& node) {
  MissionNodeList result;
  for (Node* input : node.InputNodes()) {
    if (auto* missionNode = dynamic_cast<AMissionNode*>(input)) result.push_back(missionNode);
  }
  return result;
}

}  // namespace

GraphNodes MissionGraph::GetConnectedNodes(const platform::graph::NodePort& port) {
  GraphNodes result;
  for (const platform::graph::NodePort* connected : port.GetConnections()) {
    Node* node = connected ? connected->node() : nullptr;
    if (node == nullptr) continue;
    if (auto* subGraph = dynamic_cast<MissionSubGraphNode*>(node)) {
      // Stands in for the sub-graph with the mission nodes inside it. A connected output means the
      // sub-graph lies upstream, so its last nodes are the neighbours; a connected input means it
      // lies downstream, so its first nodes are.
      MissionNodeList inner =
          connected->IsOutput() ? subGraph->ExitMissionNodes() : subGraph->EntryMissionNodes();
      result.insert(result.end(), inner.begin(), inner.end());
    } else {
      result.push_back(node);
    }
  }
  return result;
}

MissionNodeList MissionGraph::EntryMissionNodes() const {
  EntryNode* entry = nullptr;
  for (Node* node : nodes()) {
    if ((entry = dynamic_cast<EntryNode*>(node))) break;
  }
  if (entry == nullptr) {
    Log::Error("Graph " + name() + " entry node is null.");
    return {};
  }
  MissionNodeList result;
  for (Node* node : entry->EntryNodes()) {
    if (auto* container = dynamic_cast<IMissionNodesContainer*>(node)) {
      // A container may itself be a nested graph, so this can descend several levels until it
      // reaches mission nodes. Connected nodes that are not containers are left out.
      MissionNodeList inner = container->EntryMissionNodes();
      result.insert(result.end(), inner.begin(), inner.end());
    }
  }
  return result;
}

MissionNodeList MissionGraph::ExitMissionNodes() const {
  ExitNode* exit = nullptr;
  for (Node* node : nodes()) {
    if ((exit = dynamic_cast<ExitNode*>(node))) break;
  }
  // A graph may do without an exit, so unlike a missing entry this is not logged.
  if (exit == nullptr) return {};
  MissionNodeList result;
  for (Node* node : exit->ExitNodes()) {
    if (auto* container = dynamic_cast<IMissionNodesContainer*>(node)) {
      MissionNodeList inner = container->ExitMissionNodes();
      result.insert(result.end(), inner.begin(), inner.end());
    }
  }
  return result;
}

// Follows the order of the node list, not of the dependencies; callers that need predecessors
// first use the breadth-first walk.
MissionNodeList MissionGraph::FlattenedMissionNodes() {
  MissionNodeList result;
  for (Node* node : nodes()) {
    if (auto* container = dynamic_cast<IMissionNodesContainer*>(node)) {
      MissionNodeList inner = container->MissionNodes(nullptr, nullptr);
      result.insert(result.end(), inner.begin(), inner.end());
    }
  }
  return result;
}

LazySequence<AMissionNode*> MissionGraph::GetMissionNodes() {
  return LazySequence<AMissionNode*>([this] { return FlattenedMissionNodes(); });
}

LazySequence<const IMissionConfig*> MissionGraph::GetAvailableMissions(
    const IMissionsDataProvider& provider) {
  // Captures the graph and the provider by reference, so both must still exist when the sequence
  // is walked.
  return LazySequence<const IMissionConfig*>([this, &provider] {
    const MissionIdSet& completed = provider.GetCompletedMissionIds();
    MissionConfigList available;
    for (AMissionNode* node : FlattenedMissionNodes()) {
      if (!node->IsAvailable(provider) || node->IsMeetingRequirement(provider)) continue;
      for (const IMissionConfig* config : node->MissionConfigs()) {
        // A node offers at most its first uncompleted mission: with a, b and c in a chain and a
        // completed, only b is listed.
        if (!completed.count(config->Id())) {
          available.push_back(config);
          break;
        }
      }
    }
    return available;
  });
}

const IMissionConfig* MissionGraph::GetMissionConfigById(const std::string& id) {
  if (!cacheBuilt_) {
    // A flag marks the cache as built, so a graph without missions is not flattened again on every
    // lookup. Missions added afterwards are not found until Dispose resets it.
    cacheBuilt_ = true;
    for (AMissionNode* node : FlattenedMissionNodes()) {
      for (const IMissionConfig* config : node->MissionConfigs()) {
        // PrepareForRun refuses duplicates; the first config keeps its id should one slip through.
        if (!cachedMissionConfigs.emplace(config->Id(), config).second) {
          Log::Error("Duplicate mission id {0} in graph {1}", config->Id(), name());
        }
      }
    }
  }
  auto found = cachedMissionConfigs.find(id);
  return found == cachedMissionConfigs.end() ? nullptr : found->second;
}

// Yields a node only after all its mission inputs within this graph. With A to B to C to D and a
// shortcut from A to D, the result is A, B, C, D. Nodes that cannot be reached from the entry are
// left out, as are nodes in a cycle past the entry, since they wait on each other.
MissionNodeList MissionGraph::MissionNodesBfs() {
  MissionNodeList flattened = FlattenedMissionNodes();
  std::unordered_set<AMissionNode*> unvisited(flattened.begin(), flattened.end());
  MissionNodeList result;
  MissionNodeList next;
  auto yield = [&](AMissionNode* node) {
    unvisited.erase(node);
    result.push_back(node);
    for (Node* output : node->OutputNodes()) {
      if (auto* missionNode = dynamic_cast<AMissionNode*>(output)) next.push_back(missionNode);
    }
  };
  for (AMissionNode* node : EntryMissionNodes()) {
    if (std::find(result.begin(), result.end(), node) == result.end()) yield(node);
  }
  while (!next.empty()) {
    MissionNodeList candidates;
    // Emptying the queue first lets the nodes yielded in this round collect candidates for the
    // next one.
    candidates.swap(next);
    std::unordered_set<AMissionNode*> checked;
    bool yielded = false;
    for (AMissionNode* candidate : candidates) {
      if (!unvisited.count(candidate) || !checked.insert(candidate).second) continue;
      MissionNodeList inputs = InputMissionNodes(*candidate);
      const bool waiting = std::any_of(inputs.begin(), inputs.end(),
                                       [&](AMissionNode* in) { return unvisited.count(in) > 0; });
      // A waiting candidate can be dropped here, because each of its inputs queues it again when
      // that input is yielded.
      if (waiting) continue;
      yield(candidate);
      yielded = true;
    }
    if (!yielded) break;
  }
  return result;
}

LazySequence<AMissionNode*> MissionGraph::GetMissionNodesBfs() {
  return LazySequence<AMissionNode*>([this] { return MissionNodesBfs(); });
}

MissionNodeList MissionGraph::NodesContaining(const MissionNodeList& bfs, const MissionIdSet& ids) {
  MissionNodeList result;
  for (AMissionNode* node : bfs) {
    MissionConfigList configs = node->MissionConfigs();
    if (std::any_of(configs.begin(), configs.end(),
                    [&](const IMissionConfig* c) { return ids.count(c->Id()); }))
      result.push_back(node);
  }
  return result;
}

LazySequence<AMissionNode*> MissionGraph::GetNodesContainingMissions(const MissionIdSet& ids) {
  // The ids are copied into the closure, so the caller's set need not outlive the sequence.
  return LazySequence<AMissionNode*>([this, ids] { return NodesContaining(MissionNodesBfs(), ids); });
}

// Works out which missions must already be done for the active ones to be open, then gathers them
// together with the given completed ones. The first pass extends the completed set from the active
// nodes; the second walks upstream from every node that holds a completed or active mission.
MissionConfigList MissionGraph::GetPredecessorMissions(const std::vector<std::string>& activeIds,
                                                       const std::vector<std::string>& completedIds) {
  MissionIdSet completed(completedIds.begin(), completedIds.end());
  const MissionIdSet active(activeIds.begin(), activeIds.end());
  std::vector<std::string> completedOrder = completedIds;
  // Keeps the set for lookups and the vector for order, adding an id to the vector only the first
  // time.
  auto complete = [&](const std::string& id) {
    if (completed.insert(id).second) completedOrder.push_back(id);
  };

  const MissionNodeList bfs = MissionNodesBfs();
  MissionNodeList activeNodes;
  for (AMissionNode* node : NodesContaining(bfs, active)) AppendUnique(activeNodes, node);
  for (AMissionNode* node : activeNodes) {
    MissionConfigList before = node->GetPredecessorMissions(active, false);
    if (!before.empty()) {
      // Only the last of these configs is marked, and the input chains are left to the upstream
      // walk below.
      complete(before.back()->Id());
      continue;
    }
    // The active mission opens its chain: each predecessor chain is done up to its last config.
    for (AMissionNode* input : InputMissionNodes(*node)) {
      MissionConfigList configs = input->MissionConfigs();
      if (!configs.empty()) complete(configs.back()->Id());
    }
  }

  // Has to come after the loop above, which adds to the completed set. Active nodes are appended
  // because they may hold no completed mission themselves.
  MissionNodeList starting = NodesContaining(bfs, completed);
  for (AMissionNode* node : activeNodes) AppendUnique(starting, node);

  MissionConfigList result;
  std::unordered_set<const IMissionConfig*> added;
  auto add = [&](const IMissionConfig* config) {
    if (config && added.insert(config).second) result.push_back(config);
  };
  std::unordered_set<AMissionNode*> excluded;
  // Goes backwards so that later nodes come first and their upstream walk covers the earlier ones.
  // With A to B to C and C active, starting at C adds the whole chains of B and A, and both are
  // then skipped.
  for (auto it = starting.rbegin(); it != starting.rend(); ++it) {
    AMissionNode* node = *it;
    if (excluded.count(node)) continue;
    for (const IMissionConfig* config : node->GetPredecessorMissions(completed, true)) add(config);
    MissionNodeList stack = InputMissionNodes(*node);
    while (!stack.empty()) {
      AMissionNode* previous = stack.back();
      stack.pop_back();
      // Two branches can push the same node before either copy is popped. This check drops the
      // second copy and also ends the walk on a cycle.
      if (excluded.count(previous)) continue;
      for (const IMissionConfig* config : previous->MissionConfigs()) add(config);
      excluded.insert(previous);
      for (AMissionNode* input : InputMissionNodes(*previous)) {
        if (!excluded.count(input)) stack.push_back(input);
      }
    }
  }
  // An id the graph does not hold has no config: it is skipped.
  for (const std::string& id : completedOrder) add(GetMissionConfigById(id));
  return result;
}

LazySequence<AMissionNode*> MissionGraph::GetFinalMissionNodes() {
  return LazySequence<AMissionNode*>([this] {
    MissionNodeList result;
    for (AMissionNode* node : FlattenedMissionNodes()) {
      if (node->OutputNodes().empty()) AppendUnique(result, node);
    }
    // Nodes that lead to the exit count as final too; one already found above is not listed twice.
    for (AMissionNode* node : ExitMissionNodes()) AppendUnique(result, node);
    return result;
  });
}

void MissionGraph::PrepareForRun() {
  std::unordered_set<std::string> seen;
  std::unordered_set<AMissionNode*> walked;
  for (AMissionNode* node : FlattenedMissionNodes()) {
    // A sub-graph embedded twice lists its nodes twice.
    if (!walked.insert(node).second) continue;
    auto* chainNode = dynamic_cast<MissionNode*>(node);
    // Ids are compared per node, so two different nodes that share one chain are refused as
    // duplicates, while the same node listed twice is not.
    if (chainNode == nullptr || chainNode->missionChain == nullptr) continue;
    for (MissionConfig& config : chainNode->missionChain->missionConfigs) {
      if (!seen.insert(config.id).second) {
        throw std::runtime_error("Duplicate mission id " + config.id + " in graph " + name());
      }
      if (config.missionObjectives.empty()) {
        Log::Error("Mission {0} in graph {1} has no objective; it gets an empty one", config.id, name());
        // Changes the chain's own config, so a second run finds an objective there and logs
        // nothing.
        config.missionObjectives.push_back(std::make_shared<EmptyMissionObjective>());
      }
    }
  }
}

void MissionGraph::Dispose() {
  for (Node* node : nodes()) {
    if (auto* disposable = dynamic_cast<IDisposableConfig*>(node)) disposable->Dispose();
  }
  cachedMissionConfigs.clear();
  // Must be reset together with the map: if the flag stayed set, the cleared cache would never be
  // refilled and every lookup would return null.
  cacheBuilt_ = false;
}

}  // namespace hollin
