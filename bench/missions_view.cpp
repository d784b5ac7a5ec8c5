// The HUD's missions panel, unfolded, on the booted game's full board "main_full" (63 items), with 10 or
// 20 missions on display (the argument): the new game's intro_01 and daily mission and twenty more behind the
// graph's entry, one-mission chains of two item objectives each (wood_0 to wood_5, one to three of each); the
// missions past the argument are kept off the panel by a card-ignore property, so both sizes share one
// set-up. One UpdateMissionsViewCommand for all missions, as after every board change, sets up the cards
// again and sorts them. Its floor, timed beside it, is the data the cards show: for each mission on
// display its active item objectives, the usable count of each item on the main boards and the
// "count/goal" text of each.
// The card effect of one late update over the 20 cards is timed beside its floor: the four curves
// evaluated for each card's place, without reading or writing the cards.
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
#include "missions/model/i_custom_mission_properties.h"
#include "missions/model/i_mission_card_ignore_property.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/service/mission_service.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr int MISSIONS = 20;
// Enough for twenty cards beside the game's own missions.
constexpr int ADDED_MISSIONS = MISSIONS;
constexpr int OBJECTIVES_PER_MISSION = 2;
constexpr int WOOD_TIERS = 6;

ScriptableItemConfig* Config(const std::string& templateId) {
  const ItemConfigPtr config = MergeItemService::Get().FindConfigForTemplate(templateId);
  // The registry owns the config for the run; the objective only names it.
  return const_cast<ScriptableItemConfig*>(dynamic_cast<const ScriptableItemConfig*>(config.get()));
}

// How many cards the panel shows; the bench missions past it are ignored like a hidden mission.
int& ShownMissions() {
  static int shown = MISSIONS;
  return shown;
}

// The game's own missions on display beside the bench ones: intro_01 and the day's daily missions (an
// auto-played story shows no card).
int& GameMissions() {
  static int game = 1;
  return game;
}

class ShownUpTo final : public ICustomMissionProperties, public IMissionCardIgnoreProperty {
 public:
  explicit ShownUpTo(int index) : index_(index) {}
  bool IsMissionCardIgnored(const IMission& /*mission*/) const override {
    return GameMissions() + index_ >= ShownMissions();
  }

 private:
  int index_;
};

// The game's graph with its entry leading to the bench chains as well, the missions started anew on
// it and the panel unfolded with a card for each.
class BenchCards {
 public:
  static BenchCards& Get() { return BootedGame::Get().Attached<BenchCards>(); }

  // The panel with `shown` cards on display, set up once before the timing.
  static MissionsView& Show(int shown) {
    Get();
    ShownMissions() = shown;
    UpdateMissionsViewCommand().Execute();
    MissionsView& view = *GameUiSceneController::Get()->View()->missionsView;
    if (static_cast<int>(view.Cards().size()) != shown)
      throw std::runtime_error("the panel holds " + std::to_string(view.Cards().size()) + " cards, not " +
                               std::to_string(shown));
    return view;
  }

  BenchCards() {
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
      config.AddCustomProperty(std::make_shared<ShownUpTo>(m));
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
    std::string ids;
    int game = 0;
    for (const auto& mission : missions.Missions()) {
      ids += mission->Id() + " ";
      if (mission->Id().rfind("bench_", 0) != 0 && mission->ShowMissionWidget()) ++game;
    }
    GameMissions() = game;
    // The bench missions fill the panel up to twenty, even at the smaller size.
    if (game < 1 || game + ADDED_MISSIONS < MISSIONS || game >= 10)
      throw std::runtime_error("unexpected missions active: " + ids);

    GameUiSceneController& hud = *GameUiSceneController::Get();
    hud.View()->missionsView->Open();
    BootedGame::Get().Step(5);
    if (!hud.IsMissionUIOpen() || hud.View()->missionsView->Cards().size() != MISSIONS)
      throw std::runtime_error("the unfolded panel holds " +
                               std::to_string(hud.View()->missionsView->Cards().size()) +
                               " cards, not twenty: " + ids);
  }

 private:
  // The graph's nodes point to them until the config service goes, after the benchmarks ended.
  static std::vector<std::unique_ptr<MissionChain>>& Chains() {
    static std::vector<std::unique_ptr<MissionChain>> chains;
    return chains;
  }
};

void BM_MissionCardsDataFloor(benchmark::State& state) {
  BenchCards::Show(static_cast<int>(state.range(0)));
  InventoryService& boards = InventoryService::Get();
  MissionService& missions = MissionService::Get();
  for (auto _ : state) {
    for (const std::shared_ptr<IMission>& mission : missions.Missions()) {
      if (!mission->ShowMissionWidget()) continue;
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
BENCHMARK(BM_MissionCardsDataFloor)->Arg(10)->Arg(MISSIONS)->Unit(benchmark::kMicrosecond);

void BM_UpdateMissionsViewCommand(benchmark::State& state) {
  MissionsView& view = BenchCards::Show(static_cast<int>(state.range(0)));
  for (auto _ : state) UpdateMissionsViewCommand().Execute();
  state.counters["cards"] = static_cast<double>(view.Cards().size());
}
BENCHMARK(BM_UpdateMissionsViewCommand)->Arg(10)->Arg(MISSIONS)->Unit(benchmark::kMicrosecond);

void BM_CardEffectFloor(benchmark::State& state) {
  const MissionsView& view = BenchCards::Show(MISSIONS);
  for (auto _ : state) {
    for (int card = 0; card < MISSIONS; ++card) {
      const float ratio = static_cast<float>(card) / MISSIONS;
      float values[4] = {view.rotationCurve.Evaluate(ratio), view.scaleCurve.Evaluate(ratio),
                         view.offsetCurve.Evaluate(ratio), view.opacityCurve.Evaluate(ratio)};
      benchmark::DoNotOptimize(values);
    }
  }
}
BENCHMARK(BM_CardEffectFloor)->Unit(benchmark::kMicrosecond);

void BM_CardEffect(benchmark::State& state) {
  MissionsView& view = BenchCards::Show(MISSIONS);
  for (auto _ : state) view.ApplyCardEffects();
  state.counters["cards"] = static_cast<double>(view.Cards().size());
}
BENCHMARK(BM_CardEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
