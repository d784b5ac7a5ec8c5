#pragma once
// Node graphs: a graph asset holds a list of nodes; each node declares named ports as inputs or outputs,
// and each port keeps an ordered list of connections to ports of other nodes. Connections are
// symmetric: both ends list each other once.
//
// JSON (a NodeGraph subclass registered as a config type, its node classes with
// PolyRegistry<platform::graph::Node>):
//   {"nodes": [{"$type": "MissionNode", "id": "intro", ...fields...,
//               "ports": {"unlocks": [{"node": "orchard", "port": "dependencies"}]}}]}
// The node list and every port's connections keep the order of the file; a connection listed on one
// end only is added to the other end after the connections that end lists itself. The writer lists
// every connection on both ends, so a copy made through JSON has the same order everywhere.
// A node id listed twice, a connection to an unknown node or an undeclared port, or one that joins two
// ports of one direction fails the read with a JsonError naming the field and the node id.
//
// Nodes belong to their graph; ports and connections point into the nodes and stay valid while the
// graph lives. Nodes are neither copied nor moved.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace platform::graph {

enum class IO { Input, Output };

class Node;
class NodeGraph;

class NodePort {
 public:
  NodePort(std::string fieldName, IO direction, Node* node);

  const std::string& fieldName() const { return fieldName_; }
  IO direction() const { return direction_; }
  Node* node() const { return node_; }
  const std::vector<NodePort*>& GetConnections() const { return connections_; }
  int ConnectionCount() const { return static_cast<int>(connections_.size()); }
  bool IsInput() const { return direction_ == IO::Input; }
  bool IsOutput() const { return direction_ == IO::Output; }
  bool IsConnectedTo(const NodePort& other) const;

  // Appends each end to the other's list unless they are joined already. Throws std::logic_error for
  // two ports of one direction or of one node.
  void Connect(NodePort& other);
  void Disconnect(NodePort& other);

 private:
  friend class NodeGraph;

  std::string fieldName_;
  IO direction_;
  Node* node_;
  std::vector<NodePort*> connections_;
};

// A node's ports with the connections its JSON listed, until the graph resolves them.
class NodePorts {
 public:
  struct Listed {
    std::string port;
    std::string node;
    std::string targetPort;
    std::string where;  // the field path, for errors
  };

  std::vector<NodePort> ports;
  std::vector<Listed> listed;
};

class Node {
 public:
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeGraph* graph() const { return graph_; }
  NodePort* GetPort(std::string_view fieldName);
  const NodePort* GetPort(std::string_view fieldName) const;
  NodePort* GetInputPort(std::string_view fieldName);
  NodePort* GetOutputPort(std::string_view fieldName);
  const std::vector<NodePort>& Ports() const { return ports.ports; }

  // What a connected node reads through the port; a node answers with itself unless it says otherwise.
  virtual const Node* GetValue(const NodePort& port) const;

  // Unique within the graph; connections name nodes by it.
  std::string id;
  NodePorts ports;

  PLATFORM_RECORD(Node, id, ports)

 protected:
  Node();
  // Declared by the node class's constructor, before any connection is made.
  NodePort& AddInput(std::string fieldName);
  NodePort& AddOutput(std::string fieldName);

 private:
  friend class NodeGraph;
  friend class NodeList;
  NodePort& AddPort(std::string fieldName, IO direction);

  NodeGraph* graph_ = nullptr;
};

// The node list of a graph as its JSON reads and writes it.
class NodeList {
 public:
  explicit NodeList(NodeGraph* owner) : owner_(owner) {}
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;

  NodeGraph* owner() const { return owner_; }
  const std::vector<Node*>& nodes() const { return view_; }
  void Add(std::unique_ptr<Node> node);
  void Clear();

 private:
  NodeGraph* owner_;
  std::vector<std::unique_ptr<Node>> owned_;
  std::vector<Node*> view_;
};

class NodeGraph : public ScriptableObject {
 public:
  NodeGraph();
  ~NodeGraph() override;

  const std::vector<Node*>& nodes() const { return nodes_.nodes(); }
  Node* FindNode(std::string_view id) const;

  // Appends a node of class N (built in code: tests, tools).
  template <class N>
  N& AddNode(std::string id) {
    static_assert(std::is_base_of_v<Node, N>, "graph nodes derive from platform::graph::Node");
    auto node = std::make_unique<N>();
    N& ref = *node;
    ref.id = std::move(id);
    nodes_.Add(std::move(node));
    return ref;
  }

  // Joins the nodes' listed connections (the JSON reader calls it once every node is read).
  static void ResolveListedConnections(NodeList& list, const json::detail::Path& path);

  PLATFORM_RECORD_KEYS(NodeGraph, (nodes_, "nodes"))

 private:
  NodeList nodes_;
};

}  // namespace platform::graph

namespace platform::json::detail {

template <class T>
struct Adapter;

template <>
struct Adapter<graph::NodePorts> {
  static void Write(const graph::NodePorts& value, Value& out);
  static void Read(const Value& in, graph::NodePorts& target, const Path& path);
};

template <>
struct Adapter<graph::NodeList> {
  static void Write(const graph::NodeList& value, Value& out);
  static void Read(const Value& in, graph::NodeList& target, const Path& path);
};

}  // namespace platform::json::detail
