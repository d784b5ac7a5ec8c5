// What the content check reports on small broken graphs: each content rule names the graph, the mission
// or node, and what is wrong.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_items_registry.h"
#include "missions/graph/mission_content_check.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/toggles/toggling_step.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::GraphBuilder;

// Starts each test from a small valid graph, an entry node linked to a chain of two missions, then
// breaks one thing at a time and reads what the content check reports. Errors() runs the check
// afresh on the graph as it stands, while edits stay in place between calls. The steps within a
// test therefore depend on their order: each must undo or replace the previous fault, or the old
// error is counted again.
class MissionContentRules : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // Only these two items are registered, so any other, such as wood_9, counts as outside the
    // registry.
    registry.items = {items.Get("wood_2"), items.Get("wood_3")};
    graph = &build.Graph("Main");
    auto& entry = graph->AddNode<EntryNode>("entry");
    chain = &build.ChainNode(*graph, "chain", {"m1", "m2"});
    GraphBuilder::Link(entry, *chain);
  }

  std::vector<std::string> Errors() {
    // SoftCurrency is the only currency id known here, and warnings are dropped; a test about
    // warnings has to call Check itself.
    return MissionContentCheck::Check(*graph, registry, {"SoftCurrency"}).errors;
  }

  // The one error expected, and the words it must name.
  void ExpectOneError(const char* name, const std::vector<std::string>& words) {
    const auto errors = Errors();
    // Stops the helper before errors[0] is read from an empty list. It leaves only the helper, so
    // the calling test goes on to its next step.
    ASSERT_EQ(errors.size(), 1u) << name << ": " << ::testing::PrintToString(errors);
    for (const std::string& word : words)
      EXPECT_NE(errors[0].find(word), std::string::npos) << name << ": " << errors[0];
  }

  // A reference into the chain, so edits reach the graph that is checked: 0 is m1, 1 is m2.
  MissionConfig& Config(int i) { return chain->missionChain->missionConfigs[i]; }

  testing::ItemConfigs items;
  MergeItemsRegistry registry;
  GraphBuilder build;
  MissionGraph* graph = nullptr;
  MissionNode* chain = nullptr;
};

// The baseline for the other tests: an error they see comes from their own change, not from the
// setup.
TEST_F(MissionContentRules, AGoodGraphHasNoProblem) {
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MissionContentRules, ObjectivesAndRewards) {
  auto objective = std::make_shared<ItemMissionObjective>();
  objective->objectives = {items.Get("wood_2"), items.Get("wood_2")};
  // Two amounts for two items, so the lengths agree and only the repeated item is reported.
  objective->amounts = {1, 1};
  Config(0).missionObjectives = {objective};
  ExpectOneError("a template twice", {"Main", "m1", "wood_2 twice"});

  // The config shares this objective, so changing it here is enough. The list still has two
  // entries to match the amounts.
  objective->objectives = {items.Get("wood_2"), items.Get("wood_9")};
  ExpectOneError("an item outside the registry", {"m1", "wood_9", "items registry"});

  // Now one item stands against the two amounts left from above; the item itself is registered, so
  // only the length is wrong.
  objective->objectives = {items.Get("wood_2")};
  ExpectOneError("amounts longer than the list", {"m1", "missionObjectives[0]", "length"});

  auto currency = std::make_shared<CurrencyMissionObjective>();
  currency->objectives = {"Beads"};
  currency->amounts = {3};
  Config(0).missionObjectives = {currency};
  ExpectOneError("an unknown currency", {"m1", "Beads", "currencies setup"});

  Config(0).missionObjectives.clear();
  ExpectOneError("no objective", {"m1", "no objective"});

  // Gives m1 an objective again, which clears the previous error; an empty objective is enough for
  // that rule. The faults now sit in the rewards of m2: an unknown currency and an item reward
  // left at its defaults, one error each in list order.
  Config(0).missionObjectives = {std::make_shared<EmptyMissionObjective>()};
  auto reward = std::make_shared<CurrencyReward>();
  reward->currencyId = "Beads";
  Config(1).rewards = {reward, std::make_shared<ItemReward>()};
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("rewards[0]"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("rewards[1]"), std::string::npos) << errors[1];
}

TEST_F(MissionContentRules, GraphShape) {
  // The second m1 is in another node, so ids are compared across the whole graph, and the pair
  // gives one error rather than two.
  auto& extra = build.ChainNode(*graph, "extra", {"m1"});
  GraphBuilder::Link(*chain, extra);
  ExpectOneError("an id twice", {"Duplicate mission id m1"});

  // Emptying the chain also removes the repeated id, leaving a single error.
  extra.missionChain->missionConfigs.clear();
  ExpectOneError("an empty chain", {"node extra", "no mission"});

  // A null chain is reported instead of an empty one. One more entry makes two, but the setup adds
  // no exit, so two are needed to break that rule. The added nodes are unlinked, which brings no
  // error of its own.
  extra.missionChain = nullptr;
  graph->AddNode<EntryNode>("entry2");
  graph->AddNode<ExitNode>("exit1");
  graph->AddNode<ExitNode>("exit2");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("2 entry nodes"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("2 exit nodes"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("missionChain"), std::string::npos) << errors[2];
}

TEST_F(MissionContentRules, ASubGraphEmbeddedTwiceIsAWarning) {
  MissionGraph& inner = build.Graph("Inner");
  // The id "entry" is also used in the outer graph; the check accepts that, as no error is
  // expected below.
  auto& innerEntry = inner.AddNode<EntryNode>("entry");
  auto& innerChain = build.ChainNode(inner, "inner", {"i1"});
  GraphBuilder::Link(innerEntry, innerChain);
  for (const char* id : {"sub1", "sub2"}) {
    auto& sub = graph->AddNode<MissionSubGraphNode>(id);
    // Both nodes point to the same graph, so i1 can be reached twice, yet this must not count as a
    // duplicate mission id.
    sub.missionGraph = &inner;
    GraphBuilder::Link(*chain, sub);
  }
  // The currency set can be empty because nothing in these graphs uses a currency.
  const MissionContentReport report = MissionContentCheck::Check(*graph, registry, {});
  EXPECT_EQ(report.errors, std::vector<std::string>{});
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("Inner"), std::string::npos) << report.warnings[0];
}

TEST_F(MissionContentRules, AStepMustBelongToItsSite) {
  StateToggleContainerConfig site;
  site.set_name("Site");
  TogglingStep step;
  step.SetName("step_a");
  EXPECT_EQ(step.name(), "step_a");
  Config(0).togglingStep = &step;
  ExpectOneError("no site", {"m1", "step_a", "config"});
  // The link is needed in both directions: the step now names its site, but the site's list lacks
  // the step until the push_back below.
  step.SetConfig(&site);
  ExpectOneError("not listed", {"step_a", "Site", "does not list"});
  site.steps.push_back(&step);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hollin
