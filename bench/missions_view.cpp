// The HUD's missions panel, unfolded, on the booted game's full board "main_full" (63 items), with ten
// missions on display: the new game's intro_01 and nine more behind the graph's entry, one-mission
// chains of two item objectives each (wood_0 to wood_5, one to three of each). One
// UpdateMissionsViewCommand for all missions, as after every board change, sets up the ten items
// cards again. Its floor, timed beside it, is the data the cards show:
// for each mission its active item objectives, the usable count of each item on the main boards and
// the "count/goal" text of each.
// The game boots once; the graph is changed for this program only.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/booted_board.h"
#include "frame/configs/config_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/cards/missions_view.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/graph/mission_nodes.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/service/mission_service.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr int MISSIONS = 10;
constexpr int ADDED_MISSIONS = MISSIONS - 1;
constexpr int OBJECTIVES_PER_MISSION = 2;
constexpr int WOOD_TIERS = 6;

ScriptableItemConfig* Config(const std::string& templateId) {
  const ItemConfigPtr config = MergeItemService::Get().FindConfigForTemplate(templateId);
  // The registry owns the config for the run; the objective only names it.
  return const_cast<ScriptableItemConfig*>(dynamic_cast<const ScriptableItemConfig*>(config.get()));
}

// The game's graph with its entry leading to the bench chains as well, the missions started anew on
// it and the panel unfolded with a card for each.
class TenCards {
 public:
  static TenCards& Get() { return BootedGame::Get().Attached<TenCards>(); }

  TenCards() {
    auto& graph =
        const_cast<MissionGraph&>(ConfigService::Get().Load<MissionGraph>(MissionService::GRAPH_NAME));
    EntryNode* entry = nullptr;
    for (platform::graph::Node* node : graph.nodes()) {
      if (auto* found = dynamic_cast<EntryNode*>(node)) entry = found;
    }
    if (entry == nullptr) throw std::runtime_error("the mission graph has no entry");
    platform::graph::NodePort& out = *entry->GetOutputPort(EntryNode::OUTPUT_PORT);
    for (int m = 0; m < ADDED_MISSIONS; ++m) {
      auto& chain = *Chains().emplace_back(std::make_unique<MissionChain>());
      MissionConfig config;
      config.id = "bench_" + std::to_string(m);
      for (int o = 0; o < OBJECTIVES_PER_MISSION; ++o) {
        auto objective = std::make_shared<ItemMissionObjective>();
        objective->objectives.push_back(Config("wood_" + std::to_string((m + o) % WOOD_TIERS)));
        objective->amounts.push_back(1 + (m + o) % 3);
        config.missionObjectives.push_back(objective);
      }
      chain.missionConfigs.push_back(std::move(config));
      auto& node = graph.AddNode<MissionNode>("bench_node_" + std::to_string(m));
      node.missionChain = &chain;
      out.Connect(*node.GetInputPort(AMissionNode::INPUT_PORT));
    }
    graph.Dispose();

    MissionService& missions = MissionService::Get();
    // A new game: its record holds only intro_01, which stays.
    missions.Dispose();
    missions.Start().GetResult();
    missions.Refresh();
    if (missions.Missions().size() != MISSIONS) {
      std::string ids;
      for (const auto& mission : missions.Missions()) ids += mission->Id() + " ";
      throw std::runtime_error("not ten missions active: " + ids);
    }

    GameUiSceneController& hud = *GameUiSceneController::Get();
    hud.View()->missionsView->Open();
    BootedGame::Get().Step(5);
    if (!hud.IsMissionUIOpen() || hud.View()->missionsView->Cards().size() != MISSIONS)
      throw std::runtime_error("the unfolded panel does not hold ten cards");
  }

 private:
  // The graph's nodes point to them until the config service goes, after the benchmarks ended.
  static std::vector<std::unique_ptr<MissionChain>>& Chains() {
    static std::vector<std::unique_ptr<MissionChain>> chains;
    return chains;
  }
};

void BM_MissionCardsDataFloor(benchmark::State& state) {
  TenCards::Get();
  InventoryService& boards = InventoryService::Get();
  MissionService& missions = MissionService::Get();
  for (auto _ : state) {
    for (const std::shared_ptr<IMission>& mission : missions.Missions()) {
      for (ItemMissionObjective* objective : mission->GetActiveObjectives<ItemMissionObjective>()) {
        for (const auto& [config, amount] : objective->GetObjectives()) {
          const int count = InventoryQueries::GetUsableItemsAmountInMainGrids(boards, config->TemplateId());
          std::string text = std::to_string(count) + "/" + std::to_string(amount);
          benchmark::DoNotOptimize(text);
        }
      }
    }
  }
}
BENCHMARK(BM_MissionCardsDataFloor)->Unit(benchmark::kMicrosecond);

void BM_UpdateMissionsViewCommand(benchmark::State& state) {
  TenCards::Get();
  for (auto _ : state) UpdateMissionsViewCommand().Execute();
  state.counters["cards"] =
      static_cast<double>(GameUiSceneController::Get()->View()->missionsView->Cards().size());
}
BENCHMARK(BM_UpdateMissionsViewCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
