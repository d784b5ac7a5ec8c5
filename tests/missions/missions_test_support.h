/*
 * Builds the inputs of mission tests in memory, so a test writes down ids and numbers and gets
 * configs, chains and graphs from them. The providers answer straight from public members, and a
 * value a test changes shows in the next call. GraphBuilder and ItemConfigs own what they make and
 * hand out plain references and pointers, so they must outlive the use of the nodes and configs
 * taken from them. Results go back through NodeIds and ConfigIds, which turn ranges of pointers
 * into id lists that one EXPECT_EQ can compare in order.
 */
#pragma once
// What the mission tests share: a provider whose player state the test sets, item configs by template
// id, and chains and graphs built in code.

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/model/i_missions_data_provider.h"
#include "missions/objectives/empty_mission_objective.h"

namespace hollin::testing {

class FakeMissionsProvider : public IMissionsDataProvider {
 public:
  const std::unordered_set<std::string>& GetCompletedMissionIds() const override { return completed; }
  int GetPlayerLevel() const override { return level; }
  std::vector<InventorySlotPtr> GetInventorySlots() const override { return {}; }
  // An id the test has not put into `usable` counts as 0, and looking it up adds no entry.
  int GetUsableItemsAmount(const std::string& templateId) const override {
    auto found = usable.find(templateId);
    return found == usable.end() ? 0 : found->second;
  }

  std::unordered_set<std::string> completed;
  int level = 1;
  std::map<std::string, int> usable;
};

// The same, also taking the completions the manager reports.
class CompletingProvider : public ICompletingMissionsDataProvider {
 public:
  const std::unordered_set<std::string>& GetCompletedMissionIds() const override { return fake.completed; }
  int GetPlayerLevel() const override { return fake.GetPlayerLevel(); }
  std::vector<InventorySlotPtr> GetInventorySlots() const override { return {}; }
  int GetUsableItemsAmount(const std::string& id) const override { return fake.GetUsableItemsAmount(id); }
  // Writes into the set that GetCompletedMissionIds returns by reference, so a caller holding that
  // reference sees the new id; a repeated id changes nothing.
  void AddCompletedMission(const std::string& id) override { fake.completed.insert(id); }
  FakeMissionsProvider fake;
};

// A mission config of another kind than MissionConfig.
class ForeignConfig : public IMissionConfig {
 public:
  const std::string& Id() const override { return id; }
  const std::vector<std::shared_ptr<IMissionObjective>>& MissionObjectives() const override {
    return objectives;
  }
  std::vector<const TogglingStep*> TogglingSteps() const override { return {}; }
  bool HasTogglingSteps() const override { return false; }
  bool AllowAutoRemoveFromActive() const override { return false; }
  std::string id = "foreign";
  std::vector<std::shared_ptr<IMissionObjective>> objectives;
};

// Owns the item configs a test names.
class ItemConfigs {
 public:
  // Makes the config on the first request and returns the same pointer afterwards, so configs can
  // be compared by address. Get("wood") gives id "wood" and sprite name "wood_sprite".
  MergeItemConfig* Get(const std::string& templateId) {
    auto& slot = configs_[templateId];
    if (!slot) {
      slot = std::make_unique<MergeItemConfig>();
      slot->id = templateId;
      slot->itemSprite.name = templateId + "_sprite";
    }
    return slot.get();
  }

 private:
  std::map<std::string, std::unique_ptr<MergeItemConfig>> configs_;
};

// Chains of configs with one empty objective each, and the links between graph nodes.
class GraphBuilder {
 public:
  // Each chain sits in its own heap object, so the returned reference stays valid when later calls
  // grow the vector.
  MissionChain& Chain(const std::vector<std::string>& ids) {
    auto& chain = *chains_.emplace_back(std::make_unique<MissionChain>());
    for (const std::string& id : ids) {
      MissionConfig config;
      config.id = id;
      config.missionObjectives.push_back(std::make_shared<EmptyMissionObjective>());
      chain.missionConfigs.push_back(std::move(config));
    }
    return chain;
  }
  MissionNode& ChainNode(MissionGraph& graph, const std::string& id,
                         const std::vector<std::string>& configIds) {
    auto& node = graph.AddNode<MissionNode>(id);
    node.missionChain = &Chain(configIds);
    return node;
  }
  MissionGraph& Graph(const std::string& name) {
    auto& graph = *graphs_.emplace_back(std::make_unique<MissionGraph>());
    graph.set_name(name);
    return graph;
  }

  // entry -> a (a1 a2 a3) -> b (b1) ; entry -> side (its one config), nodes listed in that order.
  struct Fork {
    MissionGraph& graph;
    MissionNode& a;
    MissionNode& b;
    MissionNode& side;
  };
  Fork ForkGraph(const std::string& sideId, const std::string& sideConfigId) {
    MissionGraph& graph = Graph("g");
    auto& entry = graph.AddNode<EntryNode>("entry");
    // The braced list is evaluated left to right, which fixes the node order as entry, a, b, side.
    Fork fork{graph, ChainNode(graph, "a", {"a1", "a2", "a3"}), ChainNode(graph, "b", {"b1"}),
              ChainNode(graph, sideId, {sideConfigId})};
    Link(entry, fork.a);
    Link(fork.a, fork.b);
    Link(entry, fork.side);
    return fork;
  }

  // The first output of `from` to the first input of `to`.
  static void Link(platform::graph::Node& from, platform::graph::Node& to) {
    platform::graph::NodePort* out = nullptr;
    platform::graph::NodePort* in = nullptr;
    for (const auto& port : from.Ports()) {
      if (!out && port.IsOutput()) out = from.GetPort(port.fieldName());
    }
    for (const auto& port : to.Ports()) {
      if (!in && port.IsInput()) in = to.GetPort(port.fieldName());
    }
    out->Connect(*in);
  }

 private:
  // Declared before graphs_ and therefore destroyed after it, so the builder's graphs do not
  // outlive the chains their nodes point at.
  std::vector<std::unique_ptr<MissionChain>> chains_;
  std::vector<std::unique_ptr<MissionGraph>> graphs_;
};

template <class Range>
std::vector<std::string> NodeIds(const Range& nodes) {
  std::vector<std::string> ids;
  for (const auto* node : nodes) ids.push_back(node->id);
  return ids;
}

template <class Range>
std::vector<std::string> ConfigIds(const Range& configs) {
  std::vector<std::string> ids;
  for (const auto* config : configs) ids.push_back(config ? config->Id() : std::string("<none>"));
  return ids;
}

}  // namespace hollin::testing
