// The mission graph's questions on a generated graph of 300 chain nodes of 5 configs each, in three
// nested graphs (the top graph embeds one that embeds another), with the first half of the missions
// completed: the available missions, the completed configs a save's ids imply, and the id lookup once
// its cache is built. Each stands beside its floor: a plain walk over the same configs and ids.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/model/i_missions_data_provider.h"
#include "missions/objectives/empty_mission_objective.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace {

using namespace hollin;

constexpr int NODES_PER_GRAPH = 100;  // three graphs: 300 chain nodes
constexpr int CONFIGS_PER_CHAIN = 5;
constexpr int LAYER_WIDTH = 2;

class Provider final : public IMissionsDataProvider {
 public:
  const std::unordered_set<std::string>& GetCompletedMissionIds() const override { return completed; }
  int GetPlayerLevel() const override { return 1; }
  std::vector<InventorySlotPtr> GetInventorySlots() const override { return {}; }
  int GetUsableItemsAmount(const std::string&) const override { return 0; }
  std::unordered_set<std::string> completed;
};

class GeneratedGraph {
 public:
  GeneratedGraph() {
    platform::Debug::SetConsoleEnabled(false);
    options_.clock = &clock_;
    options_.dataDir = std::filesystem::temp_directory_path() / "hollin-bench-mission-graph";
    options_.useHostLocale = false;
    platform::Engine::Create(options_);
    MissionGraph* inner = nullptr;
    for (int level = 2; level >= 0; --level) inner = &Graph(level, inner);
    top = inner;
    for (std::size_t i = 0; i < ids.size() / 2; ++i) provider.completed.insert(ids[i]);
    activeIds = {ids[ids.size() * 3 / 4 + 2]};
    completedIds.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(ids.size() / 2));
  }
  ~GeneratedGraph() {
    graphs_.clear();
    chains_.clear();
    platform::Engine::Shutdown();
    std::filesystem::remove_all(options_.dataDir);
  }
  GeneratedGraph(const GeneratedGraph&) = delete;
  GeneratedGraph& operator=(const GeneratedGraph&) = delete;

  MissionGraph* top = nullptr;
  Provider provider;
  std::vector<std::string> ids;  // in play order of the layers
  std::vector<std::string> activeIds;
  std::vector<std::string> completedIds;

 private:
  static void Link(platform::graph::Node& from, const char* out, platform::graph::Node& to, const char* in) {
    from.GetOutputPort(out)->Connect(*to.GetInputPort(in));
  }

  // Layers of two chain nodes, each depending on both nodes of the layer before; the embedded graph
  // sits in the middle layer.
  MissionGraph& Graph(int level, MissionGraph* embedded) {
    auto& graph = *graphs_.emplace_back(std::make_unique<MissionGraph>());
    graph.set_name("Level" + std::to_string(level));
    auto& entry = graph.AddNode<EntryNode>("entry");
    auto& exit = graph.AddNode<ExitNode>("exit");
    std::vector<platform::graph::Node*> previous;
    const int layers = NODES_PER_GRAPH / LAYER_WIDTH;
    for (int layer = 0; layer < layers; ++layer) {
      std::vector<platform::graph::Node*> current;
      for (int column = 0; column < LAYER_WIDTH; ++column) {
        // Appended to "l", not "l" + a temporary: GCC 12 warns falsely (-Wrestrict) on that.
        std::string id = "l";
        id += std::to_string(level) + "_" + std::to_string(layer) + "_" + std::to_string(column);
        auto& node = graph.AddNode<MissionNode>(id);
        auto& chain = *chains_.emplace_back(std::make_unique<MissionChain>());
        for (int c = 0; c < CONFIGS_PER_CHAIN; ++c) {
          MissionConfig config;
          config.id = id + "_" + std::to_string(c);
          config.missionObjectives.push_back(std::make_shared<EmptyMissionObjective>());
          ids.push_back(config.id);
          chain.missionConfigs.push_back(std::move(config));
        }
        node.missionChain = &chain;
        current.push_back(&node);
      }
      if (embedded && layer == layers / 2) {
        auto& sub = graph.AddNode<MissionSubGraphNode>("sub" + std::to_string(level));
        sub.missionGraph = embedded;
        for (auto* node : previous) Link(*node, AMissionNode::OUTPUT_PORT, sub, AMissionNode::INPUT_PORT);
        previous = {&sub};
      }
      for (auto* node : current) {
        if (previous.empty()) Link(entry, EntryNode::OUTPUT_PORT, *node, AMissionNode::INPUT_PORT);
        for (auto* before : previous)
          Link(*before, AMissionNode::OUTPUT_PORT, *node, AMissionNode::INPUT_PORT);
      }
      previous = current;
    }
    for (auto* node : previous) Link(*node, AMissionNode::OUTPUT_PORT, exit, ExitNode::INPUT_PORT);
    return graph;
  }

  platform::FakeClock clock_;
  platform::EngineOptions options_;
  std::vector<std::unique_ptr<MissionChain>> chains_;
  std::vector<std::unique_ptr<MissionGraph>> graphs_;
};

GeneratedGraph& Fixture() {
  static GeneratedGraph graph;
  return graph;
}

void BM_GetAvailableMissions(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  for (auto _ : state) {
    std::size_t count = 0;
    for (const IMissionConfig* config : graph.top->GetAvailableMissions(graph.provider))
      count += config != nullptr;
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_GetAvailableMissions);

// Floor: one completed-set look-up per config of the graph.
void BM_GetAvailableMissionsFloor(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  for (auto _ : state) {
    std::size_t open = 0;
    for (const std::string& id : graph.ids) open += graph.provider.completed.count(id) == 0;
    benchmark::DoNotOptimize(open);
  }
}
BENCHMARK(BM_GetAvailableMissionsFloor);

void BM_GetPredecessorMissions(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  for (auto _ : state) {
    auto configs = graph.top->GetPredecessorMissions(graph.activeIds, graph.completedIds);
    benchmark::DoNotOptimize(configs.data());
  }
}
BENCHMARK(BM_GetPredecessorMissions);

// Floor: building the set of every config id the answer holds.
void BM_GetPredecessorMissionsFloor(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  for (auto _ : state) {
    std::unordered_set<std::string> result(graph.ids.begin(), graph.ids.begin() + graph.ids.size() * 3 / 4);
    benchmark::DoNotOptimize(result.size());
  }
}
BENCHMARK(BM_GetPredecessorMissionsFloor);

void BM_GetMissionConfigById(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  graph.top->GetMissionConfigById(graph.ids.front());  // builds the cache
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(graph.top->GetMissionConfigById(graph.ids[i]));
    i = (i + 1) % graph.ids.size();
  }
}
BENCHMARK(BM_GetMissionConfigById);

// Floor: the same look-ups in a plain hash map.
void BM_GetMissionConfigByIdFloor(benchmark::State& state) {
  GeneratedGraph& graph = Fixture();
  std::unordered_map<std::string, const std::string*> map;
  for (const std::string& id : graph.ids) map.emplace(id, &id);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(graph.ids[i]));
    i = (i + 1) % graph.ids.size();
  }
}
BENCHMARK(BM_GetMissionConfigByIdFloor);

}  // namespace
