// The piggy bank on the booted game, with a pool of 50 items and a full bank (4 items, 300 gems):
//  - Items: the bank's item ids (the seeded lazy shuffle of a copy of the pool, first 4 taken), beside
//    the floor of seeding the generator and drawing the 4 numbers the shuffle needs;
//  - RefreshPiggyBankTabCommand on the tab made from its prefab (the reward snapshot, the slots, the
//    badges, the open button), beside the floor of taking the reward snapshot alone.
// The game boots once for all benchmarks.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/booted_board.h"
#include "economy/piggy_bank/init_piggy_bank_ui_command.h"
#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "economy/piggy_bank/refresh_piggy_bank_tab_command.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr std::size_t POOL = 50;

// The loaded config's pool grown to 50 (its six items over again) and the bank full.
PiggyBankService& FullBank() {
  BootedGame::Get();
  PiggyBankService& bank = PiggyBankService::Get();
  auto& config = const_cast<PiggyBankConfig&>(bank.Config());
  if (config.mergeItemPool.size() != POOL) {
    const std::vector<MergeItemConfig*> pool = config.mergeItemPool;
    config.mergeItemPool.clear();
    for (std::size_t i = 0; i < POOL; ++i) config.mergeItemPool.push_back(pool[i % pool.size()]);
  }
  auto& data = const_cast<PiggyBankData&>(bank.Data());
  data.Gems = config.gemCap;
  data.EnergyCount = data.ClaimedEnergyCount = config.MaxEnergy();
  return bank;
}

void BM_ShuffleDrawsFloor(benchmark::State& state) {
  const PiggyBankService& bank = FullBank();
  const int seed = bank.Data().RandomSeed;
  const int items = bank.Config().itemCap;
  for (auto _ : state) {
    platform::SubtractiveRng generator(seed);
    int sum = 0;
    for (int i = 0; i < items; ++i) sum += generator.Next(i, static_cast<int>(POOL));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ShuffleDrawsFloor)->Unit(benchmark::kMicrosecond);

void BM_ItemsOfAFullBank(benchmark::State& state) {
  const PiggyBankService& bank = FullBank();
  for (auto _ : state) benchmark::DoNotOptimize(bank.Items());
  if (bank.Items().size() != static_cast<std::size_t>(bank.Config().itemCap))
    state.SkipWithError("the full bank does not hold itemCap items");
}
BENCHMARK(BM_ItemsOfAFullBank)->Unit(benchmark::kMicrosecond);

void BM_RewardSnapshotFloor(benchmark::State& state) {
  const PiggyBankService& bank = FullBank();
  for (auto _ : state) benchmark::DoNotOptimize(PiggyBankRewardHelper::GetRewardData(bank, true));
}
BENCHMARK(BM_RewardSnapshotFloor)->Unit(benchmark::kMicrosecond);

void BM_RefreshPiggyBankTab(benchmark::State& state) {
  FullBank();
  static PiggyBankUIView* tab = [] {
    platform::GameObject& canvas = SceneWidgets::CanvasRoot("PiggyBankTabBench", 21000);
    auto* view =
        platform::Object::Instantiate(platform::Prefab::Get(PiggyBankUIView::PREFAB), &canvas.transform())
            ->GetComponent<PiggyBankUIView>();
    InitPiggyBankUICommand(*view).Execute();
    return view;
  }();
  for (auto _ : state) RefreshPiggyBankTabCommand(*tab).Execute();
  if (tab->IsFilling()) state.SkipWithError("a full bank seen before animates nothing");
}
BENCHMARK(BM_RefreshPiggyBankTab)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
