// The board screen on the booted game with the full board "main_full" (63 slot views):
//  - one headless frame while a drag is in progress (the finger moves between two slots each frame, so
//    the target pick and the highlight pass run over the 63 views), beside the floor of the same game's
//    frame with the board hidden, and the open board's frame without a drag for reference;
//  - a generator tap through TriggerProcessorCollectionCommand with its refresh of the 63 views, beside
//    the floor of a plain loop over the 63 views that compares each view's item with its slot's.
// The game boots once for all benchmarks; each leaves the board as it found it.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/booted_board.h"
#include "economy/energy/energy_service.h"
#include "merge_board/commands/tap_commands.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "platform/testing/input_sim.h"

namespace {

using namespace hollin;
using bench::BootedGame;

// main_full: the generator, a wood_0 to drag, and two slots the finger moves between.
constexpr int GENERATOR_SLOT = 0;
constexpr int DRAGGED_SLOT = 4;
constexpr int TARGET_A = 30;
constexpr int TARGET_B = 31;

// ---- one frame during a drag ----

void BM_FrameBoardHidden(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  game.Board().Hide();
  game.Step(3);
  for (auto _ : state) game.Step();
  game.Board().Show();
  game.Step(3);
}
BENCHMARK(BM_FrameBoardHidden)->Unit(benchmark::kMicrosecond);

void BM_FrameBoardOpen(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  for (auto _ : state) game.Step();
}
BENCHMARK(BM_FrameBoardOpen)->Unit(benchmark::kMicrosecond);

void BM_FrameDuringDrag(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  platform::testing::InputSim& input = game.Input();
  const platform::Vector2 from = game.Centre(DRAGGED_SLOT);
  const platform::Vector2 targets[2] = {game.Centre(TARGET_A), game.Centre(TARGET_B)};
  input.TouchBegin(0, from);
  game.Step();
  input.TouchMove(0, {from.x + 40, from.y});
  game.Step();
  if (game.Board().DraggedItem() == nullptr) {
    state.SkipWithError("the drag did not start");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    input.TouchMove(0, targets[frame++ & 1]);
    game.Step();
  }
  const bool picked = game.Board().TargetMergeSlotView() != nullptr;
  // Released on its own slot: the board stays as it was.
  input.TouchMove(0, from);
  game.Step();
  input.TouchEnd(0, from);
  game.Step(40);
  if (!picked) state.SkipWithError("the drag picked no target");
}
BENCHMARK(BM_FrameDuringDrag)->Unit(benchmark::kMicrosecond);

// ---- a generator tap ----

void BM_PlainLoopOverViews(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  const std::vector<MergeSlotView*> views = game.Board().GetAllSlotViews();
  for (auto _ : state) {
    int same = 0;
    for (MergeSlotView* view : views) same += view->Item() == view->Slot()->Item().get() ? 1 : 0;
    benchmark::DoNotOptimize(same);
  }
  state.counters["views"] = static_cast<double>(views.size());
}
BENCHMARK(BM_PlainLoopOverViews)->Unit(benchmark::kMicrosecond);

void BM_GeneratorTap(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  MergeSceneController& board = game.Board();
  const InventorySlotPtr generator = game.SlotAt(GENERATOR_SLOT);
  const int freed = TARGET_A;
  game.SlotAt(freed)->Clear();
  game.RestoreSlot(GENERATOR_SLOT);
  board.Refresh();
  game.Step(3);
  int spawned = 0;
  for (auto _ : state) {
    TriggerProcessorCollectionCommand(generator).Execute();
    board.UpdateSlotViews(SlotViewsAnimation::PerView);

    state.PauseTiming();
    spawned += game.SlotAt(freed)->IsEmpty() ? 0 : 1;
    // The flight lands, then the board gets its free slot, a fresh generator and energy back.
    game.Step(40);
    game.SlotAt(freed)->Clear();
    game.RestoreSlot(GENERATOR_SLOT);
    if (EnergyService::Get().Balance() < 2) EnergyService::Get().Add(50);
    board.Refresh();
    game.Step(2);
    state.ResumeTiming();
  }
  game.RestoreSlot(freed);
  board.Refresh();
  game.Step(3);
  state.counters["spawned"] = static_cast<double>(spawned) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GeneratorTap)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
