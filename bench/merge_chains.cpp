// The merge chain on two equal items and the tap chain on a generator, Process + Apply, on a full
// 9×9 board (the board is refilled outside the timing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/merge_charges_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/transformer_module.h"

namespace {

using namespace hollin;

// Times two engine calls, a merge of two items and a tap on a generator, each from Process, which
// works out the result, to Apply, which carries it out. Both benchmarks start from a Board, which
// installs the clock, registers configs and modules and fills all 81 slots. Each loop then
// restores, with the timer paused, just the slots it needs. The clock stands still, so every pass
// sees the same time.
class FixedClock final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeMilliseconds(1'700'000'000'000);
  }
  bool IsTimeReliable() const override { return true; }
};

struct EnergyConfig final : IEnergyConfig {
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 60; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

std::shared_ptr<MergeItemConfig> Config(const std::string& id, const std::string& family, int tier) {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = id;
  config->family = family;
  config->tier = tier;
  return config;
}

struct Board {
  Board() {
    // The provider is global, not part of the Board, so the destructor has to reset it; two Boards
    // alive at once would share it.
    TimeProviderStatic::Set(std::make_shared<FixedClock>());
    auto tree = Config("tree", "tree", 0);
    // Config sets only id, family and tier, so the sequence is added here. Both ids it names are
    // registered just below.
    tree->sequenceDefinition = "wood_0:3,wood_1:1";
    factory.SetItemConfigs(
        {Config("wood_0", "wood", 0), Config("wood_1", "wood", 1), Config("stone_0", "stone", 0), tree});
    engine.MergeProcessorCollection().AddModule<MergeTwoModule>(engine);
    engine.MergeProcessorCollection().AddModule<MergeChargesModule>(engine);
    engine.MergeProcessorCollection().AddModule<TransformerModule>(engine);
    engine.TriggerProcessorCollection().AddModule<GeneratorModule>(engine);
    // Stone everywhere leaves no free slot and no wood besides what a benchmark places itself.
    for (const auto& slot : inventory.Slots()) slot->SetItem(factory.Create("stone_0"));
  }
  ~Board() { TimeProviderStatic::Reset(); }

  EnergyConfig energyConfig;
  MergeItemFactory factory;
  Inventory inventory{81, 9, 1};
  ItemQueue queue;
  EnergyManager energy{energyConfig, std::nullopt};
  // Declared last because it is built from the four members above it; it is also destroyed before
  // them.
  MergeEngine engine{inventory, factory, queue, energy, "main"};
};

void MergeTwoEqualItems(benchmark::State& state) {
  Board board;
  // Slot 40 is row 4, column 4 of the nine-wide board (4 * 9 + 4), and 41 is its right-hand
  // neighbour.
  const auto& a = board.inventory.Slots()[40];
  const auto& b = board.inventory.Slots()[41];
  for (auto _ : state) {
    state.PauseTiming();
    // Both slots are overwritten whatever the last Apply left in them, so each pass merges two new
    // wood_0 items.
    a->SetItem(board.factory.Create("wood_0"));
    b->SetItem(board.factory.Create("wood_0"));
    state.ResumeTiming();
    // The items are read from the slots on each pass, since the refill has replaced them.
    auto result = board.engine.MergeProcessorCollection().Process(a->Item(), b->Item());
    result->Apply();
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(MergeTwoEqualItems);

// The last slot is freed for each tap, the farthest from the generator in the middle.
void TapGenerator(benchmark::State& state) {
  Board board;
  const auto& middle = board.inventory.Slots()[40];
  middle->SetItem(board.factory.Create("tree"));
  // Added to this one item by hand; the generator stays in place for the whole run, unlike the
  // wood pair above.
  middle->Item()->AddComponent<GeneratorComponent>();
  const auto& last = board.inventory.Slots()[80];
  for (auto _ : state) {
    state.PauseTiming();
    // The constructor filled this slot, so even the first tap needs it cleared.
    last->Clear();
    state.ResumeTiming();
    auto result = board.engine.TriggerProcessorCollection().Process(middle->Item());
    result->Apply();
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(TapGenerator);

}  // namespace
