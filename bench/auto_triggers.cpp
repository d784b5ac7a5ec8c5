// The automatic triggers on the booted game's full board "main_full" (63 items): a full redraw's
// ClearAllScheduledTriggers and 63 RegisterTrigger calls beside the floor of a pass over the 63 slots
// that reads each item; and 60 s of frames with 30 time-locked items that are not unlocking, each
// looked at again every second, beside the same 60 s with no trigger at all.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/booted_board.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_engine/items/components/time_lock_component.h"

namespace {

using namespace hollin;
using bench::BootedGame;

constexpr int LOCKED_ITEMS = 30;
constexpr int MINUTE_OF_FRAMES = 3600;

std::vector<MergeItemPtr> Items(BootedGame& game) {
  std::vector<MergeItemPtr> items;
  for (int i = 0; i < 63; ++i)
    if (!game.SlotAt(i)->IsEmpty()) items.push_back(game.SlotAt(i)->Item());
  return items;
}

void BM_SlotsVisitFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  for (auto _ : state) {
    std::size_t items = 0;
    for (int i = 0; i < 63; ++i) items += game.SlotAt(i)->Item() != nullptr ? 1 : 0;
    benchmark::DoNotOptimize(items);
  }
}
BENCHMARK(BM_SlotsVisitFloor)->Unit(benchmark::kMicrosecond);

void BM_FullRedrawTriggers(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  MergeItemAutoTriggerService& triggers = MergeItemAutoTriggerService::Get();
  const std::shared_ptr<MergeGrid> grid = game.Board().Grid();
  const std::vector<MergeItemPtr> items = Items(game);
  for (auto _ : state) {
    triggers.ClearAllScheduledTriggers();
    float seconds = 1;
    for (const MergeItemPtr& item : items) triggers.RegisterTrigger(item, grid, seconds++);
  }
  triggers.ClearAllScheduledTriggers();
  state.counters["registered"] = static_cast<double>(items.size());
}
BENCHMARK(BM_FullRedrawTriggers)->Unit(benchmark::kMicrosecond);

// 30 items of the board locked, none unlocking; with `retried` each has its trigger, as the slot views
// register them.
void LockItems(BootedGame& game, bool retried) {
  MergeItemAutoTriggerService& triggers = MergeItemAutoTriggerService::Get();
  triggers.ClearAllScheduledTriggers();
  const std::vector<MergeItemPtr> items = Items(game);
  for (int i = 0; i < LOCKED_ITEMS && i < static_cast<int>(items.size()); ++i) {
    if (!items[i]->HasComponent<TimeLockComponent>()) items[i]->AddComponent<TimeLockComponent>();
    if (retried) triggers.RegisterTrigger(items[i], game.Board().Grid(), 1);
  }
}

void MinuteOfFrames(benchmark::State& state, bool retried) {
  BootedGame& game = BootedGame::Get();
  // Nothing registers while this runs but the retries themselves.
  Hook<IBoardActionsHook>::Reset();
  for (auto _ : state) {
    state.PauseTiming();
    LockItems(game, retried);
    state.ResumeTiming();
    game.Step(MINUTE_OF_FRAMES);
  }
  state.counters["pending"] = static_cast<double>(MergeItemAutoTriggerService::Get().ScheduledCount());
  MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
}

void BM_MinuteWithoutTriggersFloor(benchmark::State& state) {
  MinuteOfFrames(state, false);
}
BENCHMARK(BM_MinuteWithoutTriggersFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MinuteOfLockedRetries(benchmark::State& state) {
  MinuteOfFrames(state, true);
}
BENCHMARK(BM_MinuteOfLockedRetries)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv);
}
