// The board's bottom info panel on the booted game with the full board "main_full" (63 items):
//  - one RefreshMergeItemInfoCommand with a wood item selected, as every board change runs it (the
//    item-info button, the panel cleared, the panel picked, the labels built and compared with the ones
//    shown), beside the floor of building the same labels alone (title, description, rich-text layout);
//  - the same refresh alternating between two items with different texts, so that the label is
//    rewritten and its fade restarted every time.
// The game boots once for all benchmarks; the pools and the panel are warm after the first refresh.

#include <benchmark/benchmark.h>

#include "bench/booted_board.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/scene/merge_scene_controller.h"

namespace {

using namespace hollin;
using bench::BootedGame;

// main_full: a wood_2 and a wood_3.
constexpr int WOOD_2_SLOT = 2;
constexpr int WOOD_3_SLOT = 3;

void Select(BootedGame& game, int slot) {
  game.Board().SetSelectedMergeSlotView(game.Board().GetSlotViewForSlot(game.SlotAt(slot)));
}

void BM_InfoLabelsFloor(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  const MergeItem& item = *game.SlotAt(WOOD_2_SLOT)->Item();
  const ActionToolView& panel = *game.Board().View()->actionToolView;
  for (auto _ : state) {
    const MergeItemInfoLabels labels = RefreshMergeItemInfoCommand::GetItemInfoLabels(item);
    std::string text =
        ActionToolView::FormatLabel(labels.title, labels.description, panel.titleColor, panel.bodyColor);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_InfoLabelsFloor)->Unit(benchmark::kMicrosecond);

void BM_RefreshMergeItemInfoSameItem(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  Select(game, WOOD_2_SLOT);
  RefreshMergeItemInfoCommand().Execute();
  game.Step(3);
  for (auto _ : state) RefreshMergeItemInfoCommand().Execute();
  if (game.Board().View()->actionToolView->CurrentState() != ActionToolView::State::RegularItem)
    state.SkipWithError("the panel does not show the item");
  game.Board().SetSelectedMergeSlotView(nullptr);
  game.Step(3);
}
BENCHMARK(BM_RefreshMergeItemInfoSameItem)->Unit(benchmark::kMicrosecond);

void BM_RefreshMergeItemInfoOtherItem(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  int refresh = 0;
  for (auto _ : state) {
    Select(game, (refresh++ & 1) != 0 ? WOOD_3_SLOT : WOOD_2_SLOT);
    RefreshMergeItemInfoCommand().Execute();
  }
  game.Board().SetSelectedMergeSlotView(nullptr);
  game.Step(3);
}
BENCHMARK(BM_RefreshMergeItemInfoOtherItem)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
