// The merge hint's pair finder on a full 63-slot board (21 templates, three items each, every fourth
// item locked), a fresh engine frame each time so that nothing is reused; beside its floor: one plain pass
// over the same lookup records counting items per template in a reused map.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/signals/signal_bus.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/pairs/merge_helper.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/time.h"

namespace {

using namespace hollin;

// Compares the search for a recommended pair with a bare count over the same records. FullBoard
// fills the grid's slots and then writes the lookup records by hand, so both benchmarks read a
// known layout. The search moves the frame counter on before each call; the floor only walks the
// records and leaves the counter alone. The number must stay divisible by 3, for the templates,
// and by 7, for the columns.
constexpr int SLOTS = 63;

class BenchEnergyConfig final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 120; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

struct FullBoard {
  FullBoard() {
    RegisterMergeEngineTypes();
    std::vector<ItemConfigPtr> configs;
    for (int i = 0; i < SLOTS / 3; ++i) {
      auto config = std::make_shared<MergeItemConfig>();
      // Seven families of three tiers: i = 9 gives family_2, tier 1 and the id "family_2_1".
      config->family = "family_" + std::to_string(i % 7);
      config->tier = i / 7;
      config->id = config->family + "_" + std::to_string(config->tier);
      configs.push_back(config);
    }
    factory.SetItemConfigs(configs);
    // The grid takes over the inventory and the queue, while the factory, energy and bus stay
    // members here and must outlive it.
    grid = MergeGrid::Make("main", std::make_unique<Inventory>(SLOTS, 7), std::make_unique<ItemQueue>(),
                           factory, energy, bus);
    auto& records = grid->GetInventoryInfo().GetAllSlotItemInfos();
    const auto& slots = grid->GetInventory().Slots();
    for (int i = 0; i < SLOTS; ++i) {
      // Template 5, for example, lands in slots 5, 26 and 47.
      const ItemConfigPtr& config = configs[static_cast<std::size_t>(i % (SLOTS / 3))];
      slots[static_cast<std::size_t>(i)]->SetItem(factory.Create(config));
      InventorySlotItemInfo& record = records.emplace_back();
      record.slot = slots[static_cast<std::size_t>(i)];
      // The cast succeeds because every config above is a MergeItemConfig; the floor benchmark
      // dereferences this pointer without a check.
      record.mergeItemConfig = std::dynamic_pointer_cast<const MergeItemConfig>(config);
      // Copies of a template lie 21 slots apart, one more than a multiple of 4, so at most one of
      // the three is locked and each template keeps an unlocked pair.
      record.isLocked = i % 4 == 3;
      record.isGenerator = i % 5 == 0;
    }
  }
  // The destructor body runs before the members go, so the grid is disposed while the factory,
  // energy and bus still exist.
  ~FullBoard() { grid->Dispose(); }

  MergeItemFactory factory;
  BenchEnergyConfig energyConfig;
  EnergyManager energy{energyConfig, std::nullopt};
  SignalBus bus;
  std::shared_ptr<MergeGrid> grid;
};

void BM_RecommendedPairOnFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) {
    // The counter is global and is not set back, so a later run with a new board does not repeat a
    // frame number either.
    ++platform::Time::frameCount;
    benchmark::DoNotOptimize(MergeHelper::GetRecommendedSlots(*board.grid));
  }
}
BENCHMARK(BM_RecommendedPairOnFullBoard);

void BM_RecommendedPairOnFullBoardFloor(benchmark::State& state) {
  FullBoard board;
  std::unordered_map<std::string, int> counts;
  counts.reserve(MergeHelper::GROUPS_DICTIONARY_CAPACITY);
  for (auto _ : state) {
    // Clearing drops the entries, so each pass inserts the 21 templates afresh and counts each up
    // to 3.
    counts.clear();
    for (const InventorySlotItemInfo& record : board.grid->GetInventoryInfo().GetAllSlotItemInfos())
      ++counts[record.mergeItemConfig->TemplateId()];
    benchmark::DoNotOptimize(counts.size());
  }
}
BENCHMARK(BM_RecommendedPairOnFullBoardFloor);

}  // namespace
