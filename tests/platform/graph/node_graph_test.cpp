// Node graphs read from and written to JSON: connections are symmetric and keep the file's order, a
// graph survives a JSON copy, and malformed files fail naming the node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/graph/node_graph.h"

namespace platform::graph {
namespace {

class StepNode : public Node {
 public:
  // The ports are declared on construction, so they are there before any connections are read; a
  // file may name these two and no others.
  StepNode() {
    AddInput("in");
    AddOutput("out");
  }
  int weight = 0;
  PLATFORM_RECORD(StepNode, id, weight, ports)
};

class TestGraph : public NodeGraph {};

class NodeGraphJson : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the suite's first test. The name given to the registry is the
  // one the files use as $type, so it must be registered before a graph is read.
  static void SetUpTestSuite() {
    PolyRegistry<Node>::Get().Register<StepNode>("StepNode");
    ConfigsCollection::RegisterType<TestGraph>("NodeGraphTestGraph");
  }

  // Malformed text leaves through json::JsonError, and the graph read so far is freed with its
  // pointer.
  static std::unique_ptr<TestGraph> Read(const std::string& text) {
    auto graph = std::make_unique<TestGraph>();
    json::FromJsonOverwrite(text, *graph);
    return graph;
  }

  // Lists the far end of each connection as node.port, such as c.in, in the port's own order, so
  // that one comparison covers both the targets and their order.
  static std::vector<std::string> Ends(const NodePort& port) {
    std::vector<std::string> ends;
    for (const NodePort* other : port.GetConnections())
      ends.push_back(other->node()->id + "." + other->fieldName());
    return ends;
  }
};

// The connections are a to c, a to b, b to d and c to d. Only c to d is listed at both ends, and a
// names c before b, so the file shows one-sided and two-sided entries as well as an order that is
// not alphabetical.
constexpr const char* DIAMOND = R"({"nodes": [
  {"$type": "StepNode", "id": "a", "weight": 1, "ports": {"out": [{"node": "c", "port": "in"}, {"node": "b", "port": "in"}]}},
  {"$type": "StepNode", "id": "b", "ports": {"out": [{"node": "d", "port": "in"}]}},
  {"$type": "StepNode", "id": "c", "ports": {"out": [{"node": "d", "port": "in"}]}},
  {"$type": "StepNode", "id": "d", "ports": {"in": [{"node": "c", "port": "out"}]}}
]})";

TEST_F(NodeGraphJson, ConnectionsAreSymmetricAndKeepTheFileOrder) {
  auto graph = Read(DIAMOND);
  ASSERT_EQ(graph->nodes().size(), 4u);
  EXPECT_EQ(graph->nodes()[0]->id, "a");
  EXPECT_EQ(graph->nodes()[3]->graph(), graph.get());
  Node& a = *graph->FindNode("a");
  Node& d = *graph->FindNode("d");
  EXPECT_EQ(Ends(*a.GetOutputPort("out")), (std::vector<std::string>{"c.in", "b.in"}));
  // b lists nothing for its input; this end is filled in from a's entry.
  EXPECT_EQ(Ends(*graph->FindNode("b")->GetInputPort("in")), (std::vector<std::string>{"a.out"}));
  // d lists c itself; b's connection, listed only by b, comes after it.
  EXPECT_EQ(Ends(*d.GetInputPort("in")), (std::vector<std::string>{"c.out", "b.out"}));
  // c to d is written at both ends but counts once, which with b makes two.
  EXPECT_EQ(d.GetInputPort("in")->ConnectionCount(), 2);
  // Looking up an output as an input gives null even though the name exists.
  EXPECT_EQ(a.GetInputPort("out"), nullptr);
  // StepNode does not override GetValue, so the base class answers, with the node itself.
  EXPECT_EQ(d.GetValue(*d.GetInputPort("in")), &d);
}

TEST_F(NodeGraphJson, AStoredGraphRoundTripsAlsoThroughAnAssetCopy) {
  auto graph = Read(DIAMOND);
  const std::string written = json::ToJson(*graph);
  auto again = Read(written);
  // Two written texts are compared, so whatever writing or reading loses or reorders on the second
  // pass shows up here.
  EXPECT_EQ(json::ToJson(*again), written);
  std::unique_ptr<ScriptableObject> copy = graph->Clone();
  // Clone returns the base type; the cast proves that the copy is still a TestGraph. The pointer
  // is borrowed, and copy stays the owner.
  auto* typed = dynamic_cast<TestGraph*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(json::ToJson(*typed), written);
  EXPECT_EQ(static_cast<StepNode*>(typed->FindNode("a"))->weight, 1);
  EXPECT_EQ(Ends(*typed->FindNode("d")->GetInputPort("in")), (std::vector<std::string>{"c.out", "b.out"}));
  // The ids are equal in both graphs, so comparing names could not tell whether the copy's
  // connections lead back into the original. Comparing node addresses within the copy does.
  EXPECT_EQ(typed->FindNode("d")->GetInputPort("in")->GetConnections()[0]->node(), typed->FindNode("c"));
}

TEST_F(NodeGraphJson, ConnectingInCodeIsSymmetricAndOnce) {
  TestGraph graph;
  auto& a = graph.AddNode<StepNode>("a");
  auto& b = graph.AddNode<StepNode>("b");
  a.GetOutputPort("out")->Connect(*b.GetInputPort("in"));
  // The same pair joined again from the other end must add nothing, so both counts stay at 1.
  b.GetInputPort("in")->Connect(*a.GetOutputPort("out"));
  EXPECT_EQ(a.GetOutputPort("out")->ConnectionCount(), 1);
  EXPECT_EQ(b.GetInputPort("in")->ConnectionCount(), 1);
  EXPECT_THROW(a.GetOutputPort("out")->Connect(*b.GetOutputPort("out")), std::logic_error);
  // Disconnecting at one end also removes the entry at the other.
  a.GetOutputPort("out")->Disconnect(*b.GetInputPort("in"));
  EXPECT_EQ(b.GetInputPort("in")->ConnectionCount(), 0);
}

TEST_F(NodeGraphJson, MalformedFilesFailNamingTheNode) {
  struct Case {
    const char* name;
    const char* text;
    // Every fragment listed must occur in the error message, so the rest of the wording can change
    // freely.
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"unknown node type", R"({"nodes": [{"$type": "Nope", "id": "x1"}]})", {"x1", "unknown type 'Nope'"}},
      {"connection to a missing node",
       R"({"nodes": [{"$type": "StepNode", "id": "x1", "ports": {"out": [{"node": "ghost", "port": "in"}]}}]})",
       {"node 'x1'", "unknown node 'ghost'", "nodes[0].ports.out[0]"}},
      {"port the node does not declare",
       R"({"nodes": [{"$type": "StepNode", "id": "x1", "ports": {"sideways": []}}]})",
       {"node 'x1'", "no port 'sideways'"}},
      {"port the target does not declare",
       R"({"nodes": [{"$type": "StepNode", "id": "x1", "ports": {"out": [{"node": "x2", "port": "up"}]}},
                     {"$type": "StepNode", "id": "x2"}]})",
       {"node 'x1'", "port 'up'", "x2"}},
      {"two outputs joined",
       R"({"nodes": [{"$type": "StepNode", "id": "x1", "ports": {"out": [{"node": "x2", "port": "out"}]}},
                     {"$type": "StepNode", "id": "x2"}]})",
       {"node 'x1'", "both outputs"}},
      {"one id twice",
       R"({"nodes": [{"$type": "StepNode", "id": "x1"}, {"$type": "StepNode", "id": "x1"}]})",
       {"'x1' is used twice"}},
  };
  for (const Case& test : cases) {
    try {
      Read(test.text);
      // Reached only when Read returns normally. An exception of another type is not caught here
      // and fails the test through GoogleTest.
      ADD_FAILURE() << test.name << ": read without error";
    } catch (const json::JsonError& error) {
      const std::string message = error.what();
      for (const std::string& part : test.mentions) {
        EXPECT_NE(message.find(part), std::string::npos) << test.name << ": " << message;
      }
    }
  }
}

}  // namespace
}  // namespace platform::graph
