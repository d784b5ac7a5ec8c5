/*
 * Walks a mission graph and the graphs nested in it, collecting each broken content rule as text
 * instead of stopping at the first. One Checker serves the whole walk, so mission ids are compared
 * across nested graphs as well as within one. Graph handles the structure and the nodes, Config
 * handles a single mission, and the small lookups at the end test item and currency references.
 */
#include "missions/graph/mission_content_check.h"

#include <algorithm>
#include <map>

#include "merge_engine/configs/merge_items_registry.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/toggles/toggling_step.h"

namespace hollin {

namespace {

// Keeps references to the registry and the currency set, so both must outlive it. The id and
// embedding records build up over one walk, which is why each check starts with a fresh instance.
class Checker {
 public:
  Checker(const MergeItemsRegistry& items, const std::set<std::string>& currencies)
      : items_(items), currencies_(currencies) {}

  void Graph(MissionGraph& graph) {
    // Counted before descending, so a graph that contains itself ends here too. Walking it again
    // would report all its missions as duplicate ids. Three embeddings give two warnings.
    if (++embeddings_[&graph] > 1) {
      report.warnings.push_back("MissionGraph '" + graph.name() +
                                "' is embedded more than once; its nodes keep " +
                                "the neighbours of the first place");
      return;
    }
    const std::string at = "MissionGraph '" + graph.name() + "'";
    const auto entries = std::count_if(graph.nodes().begin(), graph.nodes().end(),
                                       [](auto* node) { return dynamic_cast<EntryNode*>(node) != nullptr; });
    const auto exits = std::count_if(graph.nodes().begin(), graph.nodes().end(),
                                     [](auto* node) { return dynamic_cast<ExitNode*>(node) != nullptr; });
    // Zero entries is an error, while zero exits passes: only a second exit breaks the rule.
    if (entries != 1) Error(at, "has " + std::to_string(entries) + " entry nodes; exactly one is needed");
    if (exits > 1) Error(at, "has " + std::to_string(exits) + " exit nodes; at most one is allowed");
    for (platform::graph::Node* node : graph.nodes()) {
      const std::string nodeAt = at + ", node " + node->id;
      if (auto* chainNode = dynamic_cast<MissionNode*>(node)) {
        if (chainNode->missionChain == nullptr) {
          Error(nodeAt, "field 'missionChain': not set");
        } else if (chainNode->missionChain->missionConfigs.empty()) {
          Error(nodeAt, "chain " + chainNode->missionChain->name() + " has no mission");
        } else {
          // Missions are reported under the graph, not the node, so their errors read as graph,
          // mission, field.
          for (const MissionConfig& config : chainNode->missionChain->missionConfigs) Config(at, config);
        }
      } else if (auto* sub = dynamic_cast<MissionSubGraphNode*>(node)) {
        if (sub->missionGraph == nullptr) {
          Error(nodeAt, "field 'missionGraph': not set");
        } else {
          Graph(*sub->missionGraph);
        }
      }
    }
  }

  MissionContentReport report;

 private:
  void Error(const std::string& at, const std::string& message) {
    report.errors.push_back(at + ": " + message);
  }

  void Config(const std::string& graphAt, const MissionConfig& config) {
    const std::string at = graphAt + ", mission " + config.id;
    if (config.id.empty()) Error(graphAt, "a mission has no id");
    // An empty id goes into the set like any other, so a second mission without an id is also
    // reported as a duplicate.
    if (!ids_.insert(config.id).second) Error(at, "Duplicate mission id " + config.id);
    if (config.missionObjectives.empty()) Error(at, "has no objective");
    for (std::size_t i = 0; i < config.missionObjectives.size(); ++i) {
      const std::string field = at + ", field 'missionObjectives[" + std::to_string(i) + "]'";
      const IMissionObjective* objective = config.missionObjectives[i].get();
      // A cast of a null pointer gives null, so an unset objective falls through both casts to the
      // last branch. An objective of any other type gets no further checks here.
      if (const auto* items = dynamic_cast<const ItemMissionObjective*>(objective)) {
        if (items->amounts.size() != items->objectives.size())
          Error(field, "amounts and objectives differ in length");
        // Starts empty for each objective: the same item in objectives 0 and 1 of a mission
        // passes, while twice within objective 0 is an error.
        std::set<std::string> seen;
        for (const ScriptableItemConfig* item : items->objectives) {
          if (item == nullptr) {
            Error(field, "an item is not set");
            // The checks below read the item's template id, so an unset entry has to be skipped
            // after it is reported.
            continue;
          }
          if (!seen.insert(item->TemplateId()).second) Error(field, "lists " + item->TemplateId() + " twice");
          Item(field, item);
        }
      } else if (const auto* currency = dynamic_cast<const CurrencyMissionObjective*>(objective)) {
        if (currency->amounts.size() != currency->objectives.size())
          Error(field, "amounts and objectives differ in length");
        for (const std::string& id : currency->objectives) Currency(field, id);
      } else if (objective == nullptr) {
        Error(field, "not set");
      }
    }
    for (std::size_t i = 0; i < config.rewards.size(); ++i) {
      const std::string field = at + ", field 'rewards[" + std::to_string(i) + "]'";
      if (const auto* item = dynamic_cast<const ItemReward*>(config.rewards[i].get())) {
        if (item->itemConfig == nullptr) {
          Error(field, "the item is not set");
        } else {
          Item(field, item->itemConfig);
        }
      } else if (const auto* currency = dynamic_cast<const CurrencyReward*>(config.rewards[i].get())) {
        Currency(field, currency->currencyId);
      }
    }
    // The toggling step is optional; when present, its problems are listed under this mission.
    if (config.togglingStep) {
      for (const std::string& problem : MissionContentCheck::CheckTogglingStep(*config.togglingStep))
        Error(at, problem);
    }
  }

  void Item(const std::string& at, const ScriptableItemConfig* item) {
    // The match is by template id: what counts is that the registry knows the id, not that it
    // returns this same config object.
    if (items_.GetItem(item->TemplateId()) == nullptr)
      Error(at, "item " + item->TemplateId() + " is not in the items registry");
  }

  void Currency(const std::string& at, const std::string& id) {
    if (!currencies_.count(id)) Error(at, "currency " + id + " is not in the currencies setup");
  }

  const MergeItemsRegistry& items_;
  const std::set<std::string>& currencies_;
  std::map<const MissionGraph*, int> embeddings_;
  std::set<std::string> ids_;
};

}  // namespace

MissionContentReport MissionContentCheck::Check(MissionGraph& graph, const MergeItemsRegistry& items,
                                                const std::set<std::string>& currencies) {
  Checker checker(items, currencies);
  checker.Graph(graph);
  return checker.report;
}

std::vector<std::string> MissionContentCheck::CheckTogglingStep(const TogglingStep& step) {
  const std::string at = "toggling step " + step.name();
  // Returns at once because the list lookup below reads through the config.
  if (step.Config() == nullptr) return {at + ": field 'config': not set"};
  const auto& steps = step.Config()->steps;
  // Compares addresses, so a second object loaded from the same data does not count as listed.
  // That happens when the step and its container come from different sources, as the message
  // explains.
  if (std::find(steps.begin(), steps.end(), &step) == steps.end()) {
    return {at + ": its container config " + step.Config()->name() +
            " does not list this step (a step and its container must both come from the collection, or both "
            "through the config service)"};
  }
  return {};
}

}  // namespace hollin
