// Which missions the graph offers, which it counts as completed for a save's ids, the order in which it
// reaches its nodes and which nodes end it, on small graphs built here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/graph/mission_graph.h"
#include "missions/graph/mission_nodes.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::ConfigIds;
using testing::FakeMissionsProvider;
using testing::GraphBuilder;
using testing::NodeIds;
using Ids = std::vector<std::string>;

// Each test links a small graph through build, sets the player's progress on provider and compares
// ids in the order the graph gives them. Most queries go through Available(), so the provider
// holds only the ids named in that call. The fixture is made anew for each test, so no graph or
// progress carries over.
class MissionGraphQueries : public testing::GameServicesFixture {
 protected:
  // Replaces the whole completed set rather than adding to it, so consecutive calls in one test
  // don't build on each other. ConfigIds must walk the result here, while that set is still in
  // place.
  Ids Available(MissionGraph& graph, const Ids& completed) {
    provider.completed = {completed.begin(), completed.end()};
    return ConfigIds(graph.GetAvailableMissions(provider));
  }
  // Takes its list by value, so the caller's order stays as it was. Duplicates survive the sort,
  // so an id reported twice still fails a comparison.
  static Ids Sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  GraphBuilder build;
  FakeMissionsProvider provider;
};

// entry -> a (a1 a2 a3) -> b (b1) ; entry -> solo (s1)
TEST_F(MissionGraphQueries, AChainOffersItsFirstOpenConfigThenOpensItsSuccessors) {
  MissionGraph& graph = build.ForkGraph("solo", "s1").graph;

  // A chain offers one config at a time, the first that isn't completed. So a gives a1 but not a2,
  // and b gives nothing while a is open.
  EXPECT_EQ(Available(graph, {}), (Ids{"a1", "s1"}));
  EXPECT_EQ(Available(graph, {"a1", "a2"}), (Ids{"a3", "s1"}));
  // Two of three configs leave a open with a3; only the third one lets b1 appear. The solo branch
  // keeps offering s1 because it doesn't depend on a.
  EXPECT_EQ(Available(graph, {"a1", "a2", "a3"}), (Ids{"b1", "s1"}));
  EXPECT_EQ(Available(graph, {"a1", "a2", "a3", "b1", "s1"}), Ids{});
}

// The sequence reads the player state when it is walked, not when it was asked for.
TEST_F(MissionGraphQueries, AvailableMissionsAreReadWhenWalked) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& a = build.ChainNode(graph, "a", {"a1", "a2"});
  GraphBuilder::Link(entry, a);
  // Taken while nothing is completed: a list filled here would hold a1. Since the ids are read
  // during the walk, the provider has to live as long as the sequence is in use.
  auto available = graph.GetAvailableMissions(provider);
  provider.completed = {"a1"};
  EXPECT_EQ(ConfigIds(available), Ids{"a2"});
}

TEST_F(MissionGraphQueries, ANodeWithTwoPredecessorChainsWaitsForBoth) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& a = build.ChainNode(graph, "a", {"a1"});
  auto& b = build.ChainNode(graph, "b", {"b1", "b2"});
  auto& c = build.ChainNode(graph, "c", {"c1"});
  GraphBuilder::Link(entry, a);
  GraphBuilder::Link(entry, b);
  GraphBuilder::Link(a, c);
  GraphBuilder::Link(b, c);
  // Chain a is finished and links to c, yet c1 stays out because b still owes b2.
  EXPECT_EQ(Available(graph, {"a1", "b1"}), Ids{"b2"});
  EXPECT_EQ(Available(graph, {"a1", "b1", "b2"}), Ids{"c1"});
}

// entry -> x -> [sub: entry -> s -> t -> exit] -> after -> exit
TEST_F(MissionGraphQueries, ASubGraphTakesItsPlaceBetweenTheOuterChains) {
  MissionGraph& inner = build.Graph("Inner");
  auto& innerEntry = inner.AddNode<EntryNode>("entry");
  auto& s = build.ChainNode(inner, "s", {"s1"});
  auto& t = build.ChainNode(inner, "t", {"t1"});
  auto& innerExit = inner.AddNode<ExitNode>("exit");
  GraphBuilder::Link(innerEntry, s);
  GraphBuilder::Link(s, t);
  GraphBuilder::Link(t, innerExit);

  MissionGraph& graph = build.Graph("Outer");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& x = build.ChainNode(graph, "x", {"x1"});
  auto& sub = graph.AddNode<MissionSubGraphNode>("sub");
  // The node refers to the inner graph by address, so inner has to stay alive while graph is
  // asked.
  sub.missionGraph = &inner;
  auto& after = build.ChainNode(graph, "after", {"after1"});
  auto& exit = graph.AddNode<ExitNode>("exit");
  GraphBuilder::Link(entry, x);
  GraphBuilder::Link(x, sub);
  GraphBuilder::Link(sub, after);
  GraphBuilder::Link(after, exit);

  EXPECT_EQ(Available(graph, {}), Ids{"x1"});
  EXPECT_EQ(Available(graph, {"x1"}), Ids{"s1"});
  EXPECT_EQ(Available(graph, {"x1", "s1"}), Ids{"t1"});
  EXPECT_EQ(Available(graph, {"x1", "s1", "t1"}), Ids{"after1"});
  // The entry and exit nodes and the sub node itself are left out; the inner chains stand where
  // sub was linked.
  EXPECT_EQ(NodeIds(graph.GetMissionNodes()), (Ids{"x", "s", "t", "after"}));
  EXPECT_EQ(NodeIds(graph.GetMissionNodesBfs()), (Ids{"x", "s", "t", "after"}));
  // Inside its own graph s follows only the inner entry node. Seen through the outer graph its
  // predecessor is x, and in the same way t leads to after instead of to the inner exit.
  EXPECT_EQ(NodeIds(s.InputNodes()), Ids{"x"});
  EXPECT_EQ(NodeIds(t.OutputNodes()), Ids{"after"});
  // An exit node isn't a mission node, so after counts as final although it has an output link.
  EXPECT_EQ(NodeIds(graph.GetFinalMissionNodes()), Ids{"after"});
  EXPECT_EQ(NodeIds(MissionGraph::GetConnectedNodes(*x.GetOutputPort("unlocks"))), Ids{"s"});

  // Disposing forgets the overrides and keeps the chains.
  graph.Dispose();
  EXPECT_FALSE(s.HasTraversalOverrides());
  // The graph can still be asked after Dispose, and x1 leads into the inner graph as before.
  EXPECT_EQ(Available(graph, {"x1"}), Ids{"s1"});
}

class PredecessorInference : public MissionGraphQueries {
 protected:
  // entry -> a (a1 a2) -> b (b1 b2) -> c (c1 c2 c3); entry -> side (side1)
  void SetUp() override {
    // The base set-up comes first, so the services are running before any graph is built.
    MissionGraphQueries::SetUp();
    graph = &build.Graph("g");
    auto& entry = graph->AddNode<EntryNode>("entry");
    auto& a = build.ChainNode(*graph, "a", {"a1", "a2"});
    auto& b = build.ChainNode(*graph, "b", {"b1", "b2"});
    auto& c = build.ChainNode(*graph, "c", {"c1", "c2", "c3"});
    auto& side = build.ChainNode(*graph, "side", {"side1"});
    GraphBuilder::Link(entry, a);
    GraphBuilder::Link(a, b);
    GraphBuilder::Link(b, c);
    GraphBuilder::Link(entry, side);
  }
  MissionGraph* graph = nullptr;
};

TEST_F(PredecessorInference, TheSavedIdsMakeEverythingBeforeThemCompleted) {
  struct Case {
    const char* name;
    Ids active;
    Ids completed;
    Ids expected;
  };
  // An active id completes what lies before it but not itself: c3 gives both configs of a and b,
  // then c1 and c2. A completed id also counts itself, so b1 gives a1, a2 and b1. In the last case
  // side1 is there only because it was saved as completed.
  const Case cases[] = {
      {"third of c active", {"c3"}, {}, {"a1", "a2", "b1", "b2", "c1", "c2"}},
      {"active opens its chain", {"c1"}, {}, {"a1", "a2", "b1", "b2"}},
      {"completed in the middle", {}, {"b1"}, {"a1", "a2", "b1"}},
      {"unknown ids are skipped", {"nope"}, {"gone", "a1"}, {"a1"}},
      {"side chain stays out", {"b2"}, {"side1"}, {"a1", "a2", "b1", "side1"}},
  };
  for (const Case& test : cases) {
    // Both sides are sorted because only the set of ids matters here, not the order in which the
    // search finds them.
    EXPECT_EQ(Sorted(ConfigIds(graph->GetPredecessorMissions(test.active, test.completed))),
              Sorted(test.expected))
        << test.name;
  }
}

TEST_F(PredecessorInference, LookupsAndEnds) {
  EXPECT_EQ(graph->GetMissionConfigById("b2")->Id(), "b2");
  EXPECT_EQ(graph->GetMissionConfigById("nope"), nullptr);
  EXPECT_EQ(NodeIds(graph->GetFinalMissionNodes()), (Ids{"c", "side"}));
  // The nodes come back as a, c although c2 is asked for first.
  EXPECT_EQ(NodeIds(graph->GetNodesContainingMissions({"c2", "a1"})), (Ids{"a", "c"}));
}

// entry -> a -> b -> c -> d ; entry -> x -> d ; x -> e ; a -> e
TEST_F(MissionGraphQueries, ANodeComesInTheWaveAfterItsLatestPredecessor) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  // The nodes are added in an order unlike the expected one, so a walk that merely followed the
  // node list would fail.
  auto& x = build.ChainNode(graph, "x", {"x1"});
  auto& d = build.ChainNode(graph, "d", {"d1"});
  auto& a = build.ChainNode(graph, "a", {"a1"});
  auto& b = build.ChainNode(graph, "b", {"b1"});
  auto& c = build.ChainNode(graph, "c", {"c1"});
  auto& e = build.ChainNode(graph, "e", {"e1"});
  // Nothing links to this node, so the walk from the entry must not return it.
  auto& unreachable = build.ChainNode(graph, "unreachable", {"u1"});
  GraphBuilder::Link(entry, a);
  GraphBuilder::Link(entry, x);
  GraphBuilder::Link(x, d);
  GraphBuilder::Link(x, e);
  GraphBuilder::Link(a, e);
  GraphBuilder::Link(a, b);
  GraphBuilder::Link(b, c);
  GraphBuilder::Link(c, d);
  (void)unreachable;
  // Wave 0: a, x. Wave 1: e (both inputs seen), b; d waits for c. Wave 2: c. Wave 3: d.
  EXPECT_EQ(NodeIds(graph.GetMissionNodesBfs()), (Ids{"a", "x", "e", "b", "c", "d"}));
}

TEST_F(MissionGraphQueries, AGraphWithoutEntryNodeSaysSoAndOffersOnlyTheSavedIds) {
  MissionGraph& graph = build.Graph("Broken");
  auto& a = build.ChainNode(graph, "a", {"a1", "a2"});
  auto& b = build.ChainNode(graph, "b", {"b1"});
  GraphBuilder::Link(a, b);
  EXPECT_TRUE(NodeIds(graph.GetMissionNodesBfs()).empty());
  // Without an entry node nothing can be inferred: the active b1 doesn't bring in a2, and a1 comes
  // back only because it was saved as completed.
  EXPECT_EQ(ConfigIds(graph.GetPredecessorMissions({"b1"}, {"a1"})), Ids{"a1"});
  const auto errors = loggedErrors();
  // Stops the test here when nothing was logged, as errors[0] below needs an element.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], "Graph Broken entry node is null.");
}

TEST_F(MissionGraphQueries, LoadingRefusesADuplicateIdAndFillsAConfigWithoutObjectives) {
  MissionGraph& graph = build.Graph("Dup");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& a = build.ChainNode(graph, "a", {"a1", "a2"});
  GraphBuilder::Link(entry, a);
  // Leaves a2 without objectives; PrepareForRun then puts one in and logs one error instead of
  // refusing the graph.
  a.missionChain->missionConfigs[1].missionObjectives.clear();
  graph.PrepareForRun();
  EXPECT_EQ(a.missionChain->missionConfigs[1].missionObjectives.size(), 1u);
  EXPECT_EQ(loggedErrors().size(), 1u);

  // Reuses the id a1 from the other chain, so ids have to be unique across the whole graph and not
  // only within a chain.
  auto& b = build.ChainNode(graph, "b", {"a1"});
  GraphBuilder::Link(a, b);
  // Caught by hand so that the message can be compared. The failure line is reached only when
  // nothing is thrown.
  try {
    graph.PrepareForRun();
    ADD_FAILURE() << "a duplicate id was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Duplicate mission id a1 in graph Dup");
  }
}

TEST_F(MissionGraphQueries, AnEmptyChainIsSkippedByThePredecessorSearch) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& empty = build.ChainNode(graph, "empty", {});
  auto& b = build.ChainNode(graph, "b", {"b1"});
  GraphBuilder::Link(entry, empty);
  GraphBuilder::Link(empty, b);
  // The search has to pass through a chain that has no config to return. b1 is active, so it isn't
  // counted itself, and nothing is left.
  EXPECT_TRUE(ConfigIds(graph.GetPredecessorMissions({"b1"}, {})).empty());
}

}  // namespace
}  // namespace hollin
