// The boards: the once-per-frame fold of board changes, and building every grid at start from a save.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/services/services.h"
#include "frame/signals/signal_bus.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/grids/merge_grids_data.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/json.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"
#include "save/game_data/game_data.h"

namespace {

using namespace hollin;

constexpr int EVENT_BOARDS = 5;

class BenchEnergyConfig final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 120; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

// `size` slots in 7 columns, every other slot holding an item.
SerializableInventory HalfFullBoard(int size) {
  SerializableInventory board;
  board.size = size;
  board.columns = 7;
  for (int i = 0; i < size; i += 2) {
    SerializableMergeItem item;
    item.templateId = "wood_" + std::to_string(i % 8);
    item.position = i;
    board.items.push_back(std::move(item));
  }
  return board;
}

// A player's save: main and the stash (63 slots) and five event boards (35 slots), each half full.
GameData SaveWithEventBoards() {
  GameData data = GameData::NewDocument(1'700'000'000);
  SerializableHollinInventoryData main;
  main.inventory = HalfFullBoard(63);
  data.SetRecord(INVENTORY_DATA_KEY, platform::json::ToValue(main));
  MergeGridsData grids;
  grids.SetMergeGridData(InventoryService::EXTRA_INVENTORY_GRID_NAME, HalfFullBoard(63), {});
  for (int i = 0; i < EVENT_BOARDS; ++i)
    grids.SetMergeGridData("event_" + std::to_string(i), HalfFullBoard(35), {});
  data.SetRecord(MERGE_GRIDS_DATA_KEY, platform::json::ToValue(grids));
  return data;
}

// The item service the grids' lookups read families from, over three families of eight tiers.
struct Boards {
  Boards() : energy(energyConfig, std::nullopt) {
    RegisterMergeEngineTypes();
    for (const char* family : {"wood", "coin", "axe"}) {
      for (int tier = 0; tier < 8; ++tier) {
        auto& config = owned.emplace_back(std::make_unique<MergeItemConfig>());
        config->id = std::string(family) + "_" + std::to_string(tier);
        config->family = family;
        config->tier = tier;
        registry.items.push_back(config.get());
      }
    }
    MergeItemServiceContext context;
    context.registry = &registry;
    context.skipCost = &skipCost;
    Services::Register<MergeItemService>().Init(context);
  }
  ~Boards() { Services::Clear(); }

  InventoryServiceContext Context(GameData& data) {
    InventoryServiceContext context;
    context.factory.data = &data;
    context.factory.itemFactory = &MergeItemService::Get().ItemFactory();
    context.factory.energyManager = &energy;
    context.factory.signalBus = bus.get();
    return context;
  }

  std::vector<std::unique_ptr<MergeItemConfig>> owned;
  MergeItemsRegistry registry;
  SkipGeneratorCooldownCostConfiguration skipCost;
  std::unique_ptr<SignalBus> bus = std::make_unique<SignalBus>();
  BenchEnergyConfig energyConfig;
  EnergyManager energy;
};

// 100 MergeGridUpdatedSignals in one frame, then the late-update phase that folds them.
// range(0): how many grids the changes are spread over (1: all on "main").
void FoldHundredChangesInOneFrame(benchmark::State& state) {
  platform::PlayerLoop::Clear();
  {
    Boards boards;
    GameData data = SaveWithEventBoards();
    InventoryService service;
    service.Init(boards.Context(data));
    const auto grids = service.GetAllMergeGrids();
    const int spread = static_cast<int>(state.range(0));
    for (auto _ : state) {
      for (int i = 0; i < 100; ++i) boards.bus->Fire(MergeGridUpdatedSignal{grids[i % spread]});
      ++platform::Time::frameCount;
      platform::PlayerLoop::Run(platform::Timing::LateUpdate);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    service.Dispose();
  }
  platform::PlayerLoop::Clear();
}
BENCHMARK(FoldHundredChangesInOneFrame)->ArgName("grids")->Arg(1)->Arg(1 + 1 + EVENT_BOARDS);

// Start: "main", the stash and five event boards unpacked from the save, with their rule chains.
void BuildAllGridsFromSave(benchmark::State& state) {
  platform::PlayerLoop::Clear();
  {
    Boards boards;
    const GameData save = SaveWithEventBoards();
    for (auto _ : state) {
      state.PauseTiming();
      GameData data = save;
      state.ResumeTiming();
      auto service = std::make_unique<InventoryService>();
      service->Init(boards.Context(data));
      benchmark::DoNotOptimize(service->GetAllMergeGrids().size());
      state.PauseTiming();
      service->Dispose();
      service.reset();
      state.ResumeTiming();
    }
  }
  platform::PlayerLoop::Clear();
}
BENCHMARK(BuildAllGridsFromSave)->Unit(benchmark::kMicrosecond);

}  // namespace
