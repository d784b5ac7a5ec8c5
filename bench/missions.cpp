// The missions on the booted game's full board "main_full" (63 items), with 10 active missions of three
// item objectives each (wood_0 to wood_5, one to three of each; wood_4 and wood_5 are not on the board):
//  - the completability check of the 10 missions, beside the floor of a plain loop that counts the
//    usable items of each of the 30 objectives on the main boards and compares them with the amount;
//  - a rebuild of the item mission info for the same missions, beside the floor of a plain loop that
//    adds up the same requirements and usable counts in a map by template id;
//  - the board's per-slot reads through the item mission info hook for one refresh of the 63 slots,
//    beside the floor of a plain lookup of each slot's template id in a prepared map.
// The game boots once for all benchmarks; none changes the board.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/booted_board.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/model/mission_game_data.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/service/mission_info_manager.h"
#include "missions/service/mission_service.h"
#include "missions/service/missions_data_provider.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr int MISSIONS = 10;
constexpr int OBJECTIVES_PER_MISSION = 3;
constexpr int WOOD_TIERS = 6;

// A graph of ten one-config chains behind the entry, its manager and its item mission info, all on the
// booted game's main board.
class TenMissions {
 public:
  static TenMissions& Get() { return BootedGame::Get().Attached<TenMissions>(); }

  // Made by Get, on the booted game.
  TenMissions() {
    graph_.set_name("BenchGraph");
    auto& entry = graph_.AddNode<EntryNode>("entry");
    for (int m = 0; m < MISSIONS; ++m) {
      auto& chain = *chains_.emplace_back(std::make_unique<MissionChain>());
      MissionConfig config;
      config.id = "bench_" + std::to_string(m);
      for (int o = 0; o < OBJECTIVES_PER_MISSION; ++o) {
        const std::string wood = "wood_" + std::to_string((m + o) % WOOD_TIERS);
        const int amount = 1 + (m + o) % 3;
        auto objective = std::make_shared<ItemMissionObjective>();
        objective->objectives.push_back(Config(wood));
        objective->amounts.push_back(amount);
        config.missionObjectives.push_back(objective);
        objectives_.emplace_back(wood, amount);
      }
      chain.missionConfigs.push_back(std::move(config));
      auto& node = graph_.AddNode<MissionNode>("node_" + std::to_string(m));
      node.missionChain = &chain;
      entry.GetOutputPort(EntryNode::OUTPUT_PORT)->Connect(*node.GetInputPort(AMissionNode::INPUT_PORT));
    }
    InventoryService& boards = InventoryService::Get();
    provider_ = std::make_unique<MissionsDataProvider>(graph_, record_, nullptr, &boards);
    manager_ = std::make_unique<MissionManager>(graph_, record_, *provider_);
    manager_->RefreshActiveMissions();
    manager_->CheckForMissionCompletability();

    MissionInfoManager::Sources sources;
    sources.missions = [this] { return manager_->Missions(); };
    sources.activeItemAmounts = [](const IMission& mission) {
      std::vector<std::pair<ItemConfigPtr, int>> amounts;
      for (auto& [config, amount] : MissionService::Get().GetItemAmountsFromActiveObjectives(mission))
        amounts.emplace_back(config, amount);
      return amounts;
    };
    sources.usableAmount = [&boards](const std::string& id) {
      return InventoryQueries::GetUsableItemsAmountInMainGrids(boards, id);
    };
    sources.findConfig = [](const std::string& id) {
      return MergeItemService::Get().FindConfigForTemplate(id);
    };
    info_ = std::make_unique<MissionInfoManager>(std::move(sources), nullptr);
  }

  MissionManager& Manager() { return *manager_; }
  MissionInfoManager& Info() { return *info_; }
  // (template id, amount) of every objective, in mission order.
  const std::vector<std::pair<std::string, int>>& Objectives() const { return objectives_; }

 private:
  static ScriptableItemConfig* Config(const std::string& templateId) {
    const ItemConfigPtr config = MergeItemService::Get().FindConfigForTemplate(templateId);
    // The registry owns the config for the run; the objective only names it.
    return const_cast<ScriptableItemConfig*>(dynamic_cast<const ScriptableItemConfig*>(config.get()));
  }

  MissionGraph graph_;
  std::vector<std::unique_ptr<MissionChain>> chains_;
  MissionGameData record_;
  std::unique_ptr<MissionsDataProvider> provider_;
  std::unique_ptr<MissionManager> manager_;
  std::unique_ptr<MissionInfoManager> info_;
  std::vector<std::pair<std::string, int>> objectives_;
};

std::vector<std::string> BoardTemplateIds() {
  std::vector<std::string> ids;
  for (const InventorySlotPtr& slot : InventoryService::Get().GetMainMergeGrid()->GetInventory().Slots())
    ids.push_back(slot->IsEmpty() ? std::string() : slot->Item()->TemplateId());
  return ids;
}

// ---- the completability check ----

void BM_CompletabilityFloor(benchmark::State& state) {
  TenMissions& missions = TenMissions::Get();
  InventoryService& boards = InventoryService::Get();
  for (auto _ : state) {
    int met = 0;
    for (const auto& [id, amount] : missions.Objectives())
      met += InventoryQueries::GetUsableItemsAmountInMainGrids(boards, id) >= amount ? 1 : 0;
    benchmark::DoNotOptimize(met);
  }
}
BENCHMARK(BM_CompletabilityFloor)->Unit(benchmark::kMicrosecond);

void BM_CheckForMissionCompletability(benchmark::State& state) {
  TenMissions& missions = TenMissions::Get();
  for (auto _ : state) missions.Manager().CheckForMissionCompletability();
  state.counters["missions"] = static_cast<double>(missions.Manager().Missions().size());
}
BENCHMARK(BM_CheckForMissionCompletability)->Unit(benchmark::kMicrosecond);

// ---- the item mission info rebuild ----

void BM_InfoRebuildFloor(benchmark::State& state) {
  TenMissions& missions = TenMissions::Get();
  InventoryService& boards = InventoryService::Get();
  for (auto _ : state) {
    std::unordered_map<std::string, std::pair<int, int>> needs;
    for (const auto& [id, amount] : missions.Objectives()) {
      auto [entry, added] = needs.try_emplace(id, 0, 0);
      entry->second.first += amount;
      if (added) entry->second.second = InventoryQueries::GetUsableItemsAmountInMainGrids(boards, id);
    }
    benchmark::DoNotOptimize(needs);
  }
}
BENCHMARK(BM_InfoRebuildFloor)->Unit(benchmark::kMicrosecond);

void BM_MissionInfoRebuild(benchmark::State& state) {
  MissionInfoManager& info = TenMissions::Get().Info();
  for (auto _ : state) {
    info.MarkCacheExpired();
    benchmark::DoNotOptimize(info.GetAllItemMissionInfosByItemIdLookup().size());
  }
  state.counters["items"] = static_cast<double>(info.GetAllItemMissionInfosByItemIdLookup().size());
}
BENCHMARK(BM_MissionInfoRebuild)->Unit(benchmark::kMicrosecond);

// ---- the board's per-slot reads for one refresh ----

void BM_PerSlotReadsFloor(benchmark::State& state) {
  MissionInfoManager& info = TenMissions::Get().Info();
  const std::vector<std::string> ids = BoardTemplateIds();
  std::unordered_map<std::string, const ItemMissionInfo*> prepared;
  for (const auto& [id, entry] : info.GetAllItemMissionInfosByItemIdLookup()) prepared.emplace(id, entry);
  for (auto _ : state) {
    int available = 0;
    for (const std::string& id : ids) {
      auto found = prepared.find(id);
      if (found != prepared.end()) available += found->second->TotalAvailable;
    }
    benchmark::DoNotOptimize(available);
  }
  state.counters["slots"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_PerSlotReadsFloor)->Unit(benchmark::kMicrosecond);

void BM_PerSlotReadsThroughHook(benchmark::State& state) {
  MissionInfoManager& info = TenMissions::Get().Info();
  const std::vector<std::string> ids = BoardTemplateIds();
  Hook<IMissionInfoManagerHook>::Set(&info);
  for (auto _ : state) {
    int available = 0;
    for (const std::string& id : ids) {
      const auto entry = Hook<IMissionInfoManagerHook>::Get().GetItemMissionInfo(id);
      if (entry) available += entry->TotalAvailable;
    }
    benchmark::DoNotOptimize(available);
  }
  Hook<IMissionInfoManagerHook>::Set(MissionService::Get().GetMissionInfoManager());
  state.counters["slots"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_PerSlotReadsThroughHook)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
