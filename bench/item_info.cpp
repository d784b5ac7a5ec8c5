// The item info screen and the reveal of blocked items on the booted game with the full board
// "main_full" (63 items):
//  - one PopulateItemInfoCommand for wood_2 from its start to the end of its fill (the wood chain of
//    nine cells, the sources, the collection reward; the frame it waits for included), beside the floor
//    of one frame of the same game without a fill;
//  - one UpdateBlockedItemsCommand over the board with every item locked and 20 of them blocked (none
//    revealed: the pass that runs after every merge), beside the floor of one pass over the 63 slots
//    asking each item for its blocked marker.
// The game boots once for all benchmarks.

#include <benchmark/benchmark.h>

#include "bench/booted_board.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/item_info/populate_item_info_command.h"
#include "merge_board/reveal/update_blocked_items_command.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/locked_component.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr int BLOCKED_ITEMS = 20;

void BM_FrameFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  for (auto _ : state) game.Step(1);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMicrosecond);

void BM_PopulateItemInfoWood(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  ItemInfoSceneController* screen = ItemInfoSceneController::Get();
  if (screen == nullptr) {
    state.SkipWithError("the item info screen is not loaded");
    return;
  }
  for (auto _ : state) {
    PopulateItemInfoCommand command(
        "wood_2", [](const std::string&) {}, screen->View());
    platform::async::Task<> fill = command.Execute(screen->GetCommandQueue().Token());
    while (!fill.IsCompleted()) game.Step(1);
  }
  if (screen->View()->Cells(screen->View()->chainContainer).size() != 9)
    state.SkipWithError("the wood chain does not have nine cells");
}
BENCHMARK(BM_PopulateItemInfoWood)->Unit(benchmark::kMicrosecond);

// Every item locked, the first 20 blocked as well: nothing is ever revealed.
void LockEverything(BootedGame& game) {
  int blocked = 0;
  for (const InventorySlotPtr& slot : game.Main().GetInventory().Slots()) {
    if (!slot || slot->IsEmpty()) continue;
    MergeItem& item = *slot->Item();
    if (!item.HasComponent<LockedComponent>()) item.AddComponent<LockedComponent>();
    if (blocked < BLOCKED_ITEMS && !item.HasComponent<BlockedComponent>()) {
      item.AddComponent<BlockedComponent>();
      ++blocked;
    }
  }
}

int BlockedCount(BootedGame& game) {
  int blocked = 0;
  for (const InventorySlotPtr& slot : game.Main().GetInventory().Slots())
    blocked += slot && !slot->IsEmpty() && slot->Item()->HasComponent<BlockedComponent>() ? 1 : 0;
  return blocked;
}

void BM_BlockedMarkerPassFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  LockEverything(game);
  for (auto _ : state) benchmark::DoNotOptimize(BlockedCount(game));
}
BENCHMARK(BM_BlockedMarkerPassFloor)->Unit(benchmark::kMicrosecond);

void BM_UpdateBlockedItems(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  LockEverything(game);
  const int before = BlockedCount(game);
  for (auto _ : state) UpdateBlockedItemsCommand().Execute();
  if (BlockedCount(game) != before) state.SkipWithError("blocked items were revealed");
}
BENCHMARK(BM_UpdateBlockedItems)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
