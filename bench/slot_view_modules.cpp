// The slot view modules on the booted game's full board "main_full" (63 items): the refresh of the 63
// views after one merge (wood_0 onto wood_0, the merge flash queued on the target as a drag queues it),
// every module run for every view, beside the floor of a pass over the 63 views that reads each view's
// component list.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/booted_board.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/results/merge_result.h"

namespace {

using namespace hollin;
using bench::BootedGame;

// main_full: two wood_0.
constexpr int MERGED_SLOT = 4;
constexpr int MERGE_TARGET = 8;

void BM_ViewsVisitFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  const std::vector<MergeSlotView*> views = game.Board().GetAllSlotViews();
  for (auto _ : state) {
    std::size_t components = 0;
    for (MergeSlotView* view : views) components += view->ComponentsCollection().Components().size();
    benchmark::DoNotOptimize(components);
  }
  state.counters["views"] = static_cast<double>(views.size());
}
BENCHMARK(BM_ViewsVisitFloor)->Unit(benchmark::kMicrosecond);

void BM_RefreshAfterMerge(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  MergeSceneController& board = game.Board();
  int merged = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::shared_ptr<MergeResult> merge = game.Main().MergeProcessorCollection().Process(
        game.SlotAt(MERGED_SLOT)->Item(), game.SlotAt(MERGE_TARGET)->Item());
    if (merge != nullptr && merge->State() == MergeResult::MergeState::Merged) {
      merge->Apply();
      ++merged;
    }
    board.GetSlotViewForSlot(game.SlotAt(MERGE_TARGET))
        ->GetSlotViewVfxTriggersManager()
        .Add<ItemMergedVfxTrigger>();
    state.ResumeTiming();

    board.UpdateSlotViews(SlotViewsAnimation::PerView);

    state.PauseTiming();
    // The merge flash plays out, then both wood_0 come back.
    game.Step(40);
    game.RestoreSlot(MERGED_SLOT);
    game.RestoreSlot(MERGE_TARGET);
    board.Refresh();
    game.Step(2);
    state.ResumeTiming();
  }
  state.counters["merged"] = static_cast<double>(merged) / static_cast<double>(state.iterations());
  state.counters["views"] = static_cast<double>(board.GetAllSlotViews().size());
}
BENCHMARK(BM_RefreshAfterMerge)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv);
}
