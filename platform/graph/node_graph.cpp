/*
 * Links nodes through their ports and moves whole graphs to and from JSON. A connection is stored
 * at both ends, as a plain pointer in each port's list, while NodeList owns the nodes themselves.
 * Loading takes two stages: the ports' Read only notes the names it finds, and once all nodes
 * exist ResolveListedConnections turns those notes into pointers. A port's connections keep their
 * order through saving and loading.
 */
#include "platform/graph/node_graph.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/json.h"

namespace platform::graph {

NodePort::NodePort(std::string fieldName, IO direction, Node* node)
    : fieldName_(std::move(fieldName)), direction_(direction), node_(node) {}

bool NodePort::IsConnectedTo(const NodePort& other) const {
  return std::find(connections_.begin(), connections_.end(), &other) != connections_.end();
}

// Both checks come before any change, so a refused connection leaves the two ports as they were.
void NodePort::Connect(NodePort& other) {
  if (other.direction_ == direction_) {
    throw std::logic_error("Cannot connect two " + std::string(IsInput() ? "input" : "output") +
                           " ports: " + fieldName_ + " and " + other.fieldName_);
  }
  if (other.node_ == node_) throw std::logic_error("Cannot connect a node to itself: " + fieldName_);
  // Each end is tested on its own, so connecting twice adds no duplicate and a link known to one
  // end only is completed.
  if (!IsConnectedTo(other)) connections_.push_back(&other);
  if (!other.IsConnectedTo(*this)) other.connections_.push_back(this);
}

// Removes both ends; ports that aren't connected are left unchanged.
void NodePort::Disconnect(NodePort& other) {
  std::erase(connections_, &other);
  std::erase(other.connections_, this);
}

Node::Node() = default;
Node::~Node() = default;

NodePort* Node::GetPort(std::string_view fieldName) {
  for (NodePort& port : ports.ports) {
    if (port.fieldName() == fieldName) return &port;
  }
  return nullptr;
}

const NodePort* Node::GetPort(std::string_view fieldName) const {
  // The cast only shares the search, which modifies nothing; the result is const again.
  return const_cast<Node*>(this)->GetPort(fieldName);
}

// A port of that name with the other direction counts as absent.
NodePort* Node::GetInputPort(std::string_view fieldName) {
  NodePort* port = GetPort(fieldName);
  return port && port->IsInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view fieldName) {
  NodePort* port = GetPort(fieldName);
  return port && port->IsOutput() ? port : nullptr;
}

// By default a node is its own value, whichever port is asked.
const Node* Node::GetValue(const NodePort&) const {
  return this;
}

NodePort& Node::AddInput(std::string fieldName) {
  return AddPort(std::move(fieldName), IO::Input);
}

NodePort& Node::AddOutput(std::string fieldName) {
  return AddPort(std::move(fieldName), IO::Output);
}

NodePort& Node::AddPort(std::string fieldName, IO direction) {
  // Names are unique across both directions, because GetPort and the JSON form identify a port by
  // name alone.
  if (GetPort(fieldName)) throw std::logic_error("Port " + fieldName + " is declared twice");
  return ports.ports.emplace_back(std::move(fieldName), direction, this);
}

void NodeList::Add(std::unique_ptr<Node> node) {
  node->graph_ = owner_;
  // The plain pointer is taken before the move, which empties `node`. Both lists keep the same
  // order.
  view_.push_back(node.get());
  owned_.push_back(std::move(node));
}

void NodeList::Clear() {
  // The view goes first, so it never holds pointers to destroyed nodes.
  view_.clear();
  owned_.clear();
}

NodeGraph::NodeGraph() : nodes_(this) {}
NodeGraph::~NodeGraph() = default;

Node* NodeGraph::FindNode(std::string_view id) const {
  for (Node* node : nodes()) {
    if (node->id == id) return node;
  }
  return nullptr;
}

// Expects the complete list of nodes, since a connection may name one that comes later in the
// file. Ends are matched by id and port name, and the first problem throws with the place noted at
// reading.
void NodeGraph::ResolveListedConnections(NodeList& list, const json::detail::Path& path) {
  auto find = [&](std::string_view id) -> Node* {
    for (Node* node : list.nodes()) {
      if (node->id == id) return node;
    }
    return nullptr;
  };
  // First each end as the file lists it, then the ends the file left out, so that both keep its order.
  for (Node* node : list.nodes()) {
    for (const NodePorts::Listed& listed : node->ports.listed) {
      auto fail = [&](const std::string& message) {
        throw json::JsonError("field '" + listed.where + "': node '" + node->id + "' " + message);
      };
      // Used without a null test further down: the ports' Read has already refused names the node
      // doesn't declare.
      NodePort* port = node->GetPort(listed.port);
      Node* target = find(listed.node);
      // `fail` throws, so the lines after each check can rely on it having passed.
      if (target == nullptr) fail("connects to unknown node '" + listed.node + "'");
      if (target == node) fail("connects to itself");
      NodePort* targetPort = target->GetPort(listed.targetPort);
      if (targetPort == nullptr) {
        fail("connects to port '" + listed.targetPort + "' that node '" + listed.node + "' does not declare");
      }
      if (targetPort->direction() == port->direction()) {
        fail("connects port '" + listed.port + "' to port '" + listed.targetPort + "' of node '" +
             listed.node + "', both " + (port->IsInput() ? "inputs" : "outputs"));
      }
      // Adds this end only. Suppose A comes before B in the file and C's input lists B, then A:
      // linking both ends while visiting A would put A first there, whereas this way C keeps B, A.
      if (!port->IsConnectedTo(*targetPort)) port->connections_.push_back(targetPort);
    }
    // The notes are used up, so resolving again would not process them twice.
    node->ports.listed.clear();
  }
  for (Node* node : list.nodes()) {
    for (NodePort& port : node->ports.ports) {
      for (NodePort* other : port.connections_) {
        // Appends to the other port's list and not to the one being looped over; the two differ
        // because connections join ports of opposite direction.
        if (!other->IsConnectedTo(port)) other->connections_.push_back(&port);
      }
    }
  }
  (void)path;
}

}  // namespace platform::graph

namespace platform::json::detail {

// Both ends are written: a link from A's "out" to B's "in" appears under "out" in A and under "in"
// in B, which is what lets each port keep its own order. Unconnected ports are left out.
void Adapter<graph::NodePorts>::Write(const graph::NodePorts& value, Value& out) {
  out = Value::object();
  for (const graph::NodePort& port : value.ports) {
    if (port.GetConnections().empty()) continue;
    Value& connections = out[port.fieldName()] = Value::array();
    for (const graph::NodePort* other : port.GetConnections()) {
      Value connection = Value::object();
      connection["node"] = other->node()->id;
      connection["port"] = other->fieldName();
      connections.push_back(std::move(connection));
    }
  }
}

// The node must have declared its ports already, since names are checked against them. Target
// nodes may not have been read yet, so they are only noted here.
void Adapter<graph::NodePorts>::Read(const Value& in, graph::NodePorts& target, const Path& path) {
  if (!in.is_object()) FailExpected(path, "object of port names", in);
  target.listed.clear();
  for (const auto& [name, connections] : in.items()) {
    const Path portPath = path.Member(name);
    const bool declared = std::any_of(target.ports.begin(), target.ports.end(),
                                      [&](const graph::NodePort& port) { return port.fieldName() == name; });
    if (!declared) Fail(portPath, "the node declares no port '" + name + "'");
    if (!connections.is_array()) FailExpected(portPath, "array of connections", connections);
    for (std::size_t i = 0; i < connections.size(); ++i) {
      const Path at = portPath.Element(i);
      const Value& connection = connections[i];
      if (!connection.is_object()) FailExpected(at, "{\"node\": id, \"port\": name}", connection);
      // Keeps the path as text, so that an error found during resolving can still point to this
      // element.
      graph::NodePorts::Listed listed{name, {}, {}, at.ToString()};
      auto node = connection.find("node");
      auto port = connection.find("port");
      if (node == connection.end() || !node->is_string()) Fail(at.Member("node"), "expected the node's id");
      if (port == connection.end() || !port->is_string()) Fail(at.Member("port"), "expected a port name");
      listed.node = node->get<std::string>();
      listed.targetPort = port->get<std::string>();
      target.listed.push_back(std::move(listed));
    }
  }
}

void Adapter<graph::NodeList>::Write(const graph::NodeList& value, Value& out) {
  out = Value::array();
  for (const graph::Node* node : value.nodes()) {
    // Goes through the registry of the node base class, the same one Read uses to create the
    // nodes.
    out.push_back(PolyRegistry<graph::Node>::Get().ToValue(*node));
  }
}

void Adapter<graph::NodeList>::Read(const Value& in, graph::NodeList& target, const Path& path) {
  if (!in.is_array()) FailExpected(path, "array of nodes", in);
  target.Clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Value& element = in[i];
    // Picked out beforehand just for the error message: if reading fails there is no node to ask.
    // It stays empty when the element has no text id.
    std::string id;
    if (element.is_object()) {
      if (auto found = element.find("id"); found != element.end() && found->is_string())
        id = found->get<std::string>();
    }
    std::unique_ptr<graph::Node> node;
    try {
      node = PolyRegistry<graph::Node>::Get().FromValue(element, path.Element(i));
    } catch (const JsonError& error) {
      throw JsonError("node '" + id + "': " + error.what());
    }
    if (node->id.empty()) Fail(path.Element(i).Member("id"), "a node needs an id");
    // Connections find their target by id and take the first match, so a second node with the same
    // id could never be reached.
    for (const graph::Node* other : target.nodes()) {
      if (other->id == node->id)
        Fail(path.Element(i).Member("id"), "node id '" + node->id + "' is used twice");
    }
    target.Add(std::move(node));
  }
  // Runs after the loop, when every node is in the list, so links may point forwards as well as
  // backwards.
  graph::NodeGraph::ResolveListedConnections(target, path);
}

}  // namespace platform::json::detail
