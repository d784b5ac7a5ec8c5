/*
 * Finds the neighbours of mission nodes across nested graphs and derives from them whether a
 * mission node is open. Neighbours are read from the ports at each call until MissionNodes, the
 * flattening step, stores overrides; from then on InputNodes, OutputNodes and so IsAvailable
 * answer from the stored lists until ClearTraversalOverrides. Sub-graph nodes hand their outer
 * neighbours down the recursion, and mission nodes end it by returning themselves.
 */
#include "missions/graph/mission_nodes.h"

#include <algorithm>

#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"

namespace hollin {

using platform::graph::IO;
using platform::graph::Node;

namespace {

template <class T>
bool AnyIs(const GraphNodes& nodes) {
  return std::any_of(nodes.begin(), nodes.end(),
                     [](Node* node) { return dynamic_cast<T*>(node) != nullptr; });
}

// Begins with a copy of `first`, or with nothing when it is null, and drops T nodes from `nodes`
// alone: first {A, B} and nodes {entry, C} with T = EntryNode give {A, B, C}.
template <class T>
GraphNodes Without(const GraphNodes* first, const GraphNodes& nodes) {
  GraphNodes result = first ? *first : GraphNodes{};
  for (Node* node : nodes) {
    if (dynamic_cast<T*>(node) == nullptr) result.push_back(node);
  }
  return result;
}

}  // namespace

// Appends port by port without removing duplicates, so a node behind two ports is listed twice.
GraphNodes ConnectedNodesOf(const Node& node, IO direction) {
  GraphNodes result;
  for (const platform::graph::NodePort& port : node.Ports()) {
    if (port.direction() != direction) continue;
    GraphNodes connected = MissionGraph::GetConnectedNodes(port);
    result.insert(result.end(), connected.begin(), connected.end());
  }
  return result;
}

AMissionNode::AMissionNode() {
  AddInput(INPUT_PORT);
  AddOutput(OUTPUT_PORT);
}

GraphNodes AMissionNode::InputNodes() const {
  return overriddenInputNodes ? *overriddenInputNodes : ConnectedNodesOf(*this, IO::Input);
}

GraphNodes AMissionNode::OutputNodes() const {
  return overriddenOutputNodes ? *overriddenOutputNodes : ConnectedNodesOf(*this, IO::Output);
}

// Inputs that state no requirement, such as an EntryNode, are passed over, so a node with no
// inputs at all is open. Whether its own missions are completed is not looked at.
bool AMissionNode::IsAvailable(const IMissionsDataProvider& provider) const {
  for (Node* input : InputNodes()) {
    const auto* requirement = dynamic_cast<const IMissionNodeRequirement*>(input);
    if (requirement && !requirement->IsMeetingRequirement(provider)) return false;
  }
  return true;
}

MissionConfigList AMissionNode::GetPredecessorMissions(const MissionIdSet& ids, bool includeFinal) const {
  MissionConfigList configs = MissionConfigs();
  // Searching from the end makes the last match decide: for configs a, b, c, d and ids {a, c} the
  // loop stops at i = 2 and returns a, b, c with includeFinal, else a, b. The decrement inside the
  // condition lets the unsigned index run through 0 and stop.
  for (std::size_t i = configs.size(); i-- > 0;) {
    if (configs[i] && ids.count(configs[i]->Id())) {
      configs.resize(includeFinal ? i + 1 : i);
      return configs;
    }
  }
  return {};
}

MissionNodeList AMissionNode::EntryMissionNodes() const {
  return {const_cast<AMissionNode*>(this)};
}

MissionNodeList AMissionNode::ExitMissionNodes() const {
  return {const_cast<AMissionNode*>(this)};
}

// An override counts as set even when its list is empty, so a later call with other parents leaves
// it alone. A side gets one only if it is wired to an entry or exit node; with null parents that
// node is merely dropped.
MissionNodeList AMissionNode::MissionNodes(const GraphNodes* parentInputs, const GraphNodes* parentOutputs) {
  if (!overriddenInputNodes) {
    GraphNodes inputs = InputNodes();
    if (AnyIs<EntryNode>(inputs)) overriddenInputNodes = Without<EntryNode>(parentInputs, inputs);
  }
  if (!overriddenOutputNodes) {
    GraphNodes outputs = OutputNodes();
    if (AnyIs<ExitNode>(outputs)) overriddenOutputNodes = Without<ExitNode>(parentOutputs, outputs);
  }
  return {this};
}

void AMissionNode::ClearTraversalOverrides() {
  overriddenInputNodes.reset();
  overriddenOutputNodes.reset();
}

void AMissionNode::Dispose() {
  ClearTraversalOverrides();
}

// A node without a chain, or with an empty one, has nothing to complete and counts as met.
bool MissionNode::IsMeetingRequirement(const IMissionsDataProvider& provider) const {
  const MissionIdSet& completed = provider.GetCompletedMissionIds();
  for (const IMissionConfig* config : MissionConfigs()) {
    if (!completed.count(config->Id())) return false;
  }
  return true;
}

// The pointers refer to the chain's own entries, so the result must not outlive a change to that
// list.
MissionConfigList MissionNode::MissionConfigs() const {
  MissionConfigList configs;
  if (missionChain == nullptr) return configs;
  configs.reserve(missionChain->missionConfigs.size());
  for (const MissionConfig& config : missionChain->missionConfigs) configs.push_back(&config);
  return configs;
}

void MissionNode::Dispose() {
  AMissionNode::Dispose();
  if (missionChain == nullptr) return;
  for (MissionConfig& config : missionChain->missionConfigs) config.Dispose();
}

MissionSubGraphNode::MissionSubGraphNode() {
  AddInput(AMissionNode::INPUT_PORT);
  AddOutput(AMissionNode::OUTPUT_PORT);
}

GraphNodes MissionSubGraphNode::InputNodes() const {
  return ConnectedNodesOf(*this, IO::Input);
}

GraphNodes MissionSubGraphNode::OutputNodes() const {
  return ConnectedNodesOf(*this, IO::Output);
}

bool MissionSubGraphNode::IsMeetingRequirement(const IMissionsDataProvider& provider) const {
  if (missionGraph == nullptr) return true;
  for (Node* node : missionGraph->nodes()) {
    const auto* missionNode = dynamic_cast<const IMissionNode*>(node);
    if (missionNode && !missionNode->IsMeetingRequirement(provider)) return false;
  }
  return true;
}

MissionNodeList MissionSubGraphNode::EntryMissionNodes() const {
  return missionGraph ? missionGraph->EntryMissionNodes() : MissionNodeList{};
}

MissionNodeList MissionSubGraphNode::ExitMissionNodes() const {
  return missionGraph ? missionGraph->ExitMissionNodes() : MissionNodeList{};
}

MissionNodeList MissionSubGraphNode::MissionNodes(const GraphNodes* parentInputs,
                                                  const GraphNodes* parentOutputs) {
  MissionNodeList result;
  if (missionGraph == nullptr) return result;
  GraphNodes inputs = InputNodes();
  if (parentInputs) inputs.insert(inputs.end(), parentInputs->begin(), parentInputs->end());
  GraphNodes outputs = OutputNodes();
  if (parentOutputs) outputs.insert(outputs.end(), parentOutputs->begin(), parentOutputs->end());
  // `inputs` and `outputs` live only for this call; an AMissionNode copies what it keeps, and a
  // nested sub-graph node extends its own copies with them.
  for (Node* node : missionGraph->nodes()) {
    if (auto* container = dynamic_cast<IMissionNodesContainer*>(node)) {
      MissionNodeList nested = container->MissionNodes(&inputs, &outputs);
      result.insert(result.end(), nested.begin(), nested.end());
    }
  }
  return result;
}

void MissionSubGraphNode::Dispose() {
  if (missionGraph) missionGraph->Dispose();
}

EntryNode::EntryNode() {
  AddOutput(OUTPUT_PORT);
}

GraphNodes EntryNode::EntryNodes() const {
  return ConnectedNodesOf(*this, IO::Output);
}

ExitNode::ExitNode() {
  AddInput(INPUT_PORT);
}

GraphNodes ExitNode::ExitNodes() const {
  return ConnectedNodesOf(*this, IO::Input);
}

}  // namespace hollin
