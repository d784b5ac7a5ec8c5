// The board screen on the booted game with the full board "main_full" (63 slot views):
//  - one headless frame while a drag is in progress (the finger moves between two slots each frame, so
//    the target pick and the highlight pass run over the 63 views), beside the floor of the same game's
//    frame with the board hidden, and the open board's frame without a drag for reference;
//  - a generator tap through TriggerProcessorCollectionCommand with its refresh of the 63 views, beside
//    the floor of a plain loop over the 63 views that compares each view's item with its slot's.
// The game boots once for all benchmarks; each leaves the board as it found it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_boot.h"
#include "economy/energy/energy_service.h"
#include "frame/boot/boot_scene_controller.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
#include "merge_board/commands/tap_commands.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_engine/serialization/initial_inventory_layout.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/testing/input_sim.h"

namespace {

using namespace hollin;

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* FULL_BOARD = "data/InventoryTemplates/main_full";
// main_full: the generator, a wood_0 to drag, and two slots the finger moves between.
constexpr int GENERATOR_SLOT = 0;
constexpr int DRAGGED_SLOT = 4;
constexpr int TARGET_A = 30;
constexpr int TARGET_B = 31;

class BootedGame {
 public:
  static BootedGame& Get() {
    if (instance_ == nullptr) instance_ = new BootedGame();
    return *instance_;
  }
  // Before exit: the engine's own statics go at exit and the shutdown still needs them.
  static void End() {
    delete instance_;
    instance_ = nullptr;
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_.AdvanceSeconds(FRAME);
      engine_->Step();
    }
  }
  platform::testing::InputSim& Input() { return *input_; }
  MergeSceneController& Board() const { return *MergeSceneController::Get(); }
  MergeGrid& Main() const { return *InventoryService::Get().GetMainMergeGrid(); }
  const InventorySlotPtr& SlotAt(int index) const {
    return Main().GetInventory().Slots()[static_cast<std::size_t>(index)];
  }
  platform::Vector2 Centre(int index) const {
    const platform::Vector3 p = Board().GetSlotViewForSlot(SlotAt(index))->Position();
    return {p.x, p.y};
  }
  // Puts a new item of the layout's slot `index` there (a generator starts again without cooldown).
  void RestoreSlot(int index) {
    SerializableInventory one;
    one.size = 1;
    one.columns = 1;
    for (const SerializableMergeItem& item : fullBoard_.items) {
      if (item.position != index) continue;
      one.items.push_back(item);
      one.items.back().position = 0;
    }
    const std::unique_ptr<Inventory> fresh =
        InventorySerialization::Unpack(&one, MergeItemService::Get().ItemFactory());
    SlotAt(index)->SetItem(fresh->Slots().front()->Item());
  }
  void LoadFullBoard() {
    const std::unique_ptr<Inventory> layout =
        InventorySerialization::Unpack(&fullBoard_, MergeItemService::Get().ItemFactory());
    for (std::size_t i = 0; i < layout->Slots().size(); ++i)
      SlotAt(static_cast<int>(i))->SetItem(layout->Slots()[i]->Item());
    Board().Refresh();
    Step(3);
  }

 private:
  BootedGame() {
    platform::Debug::SetConsoleEnabled(false);
    app::InstallGame();
    dataDir_ = std::filesystem::temp_directory_path() / "hollin-bench-board-screen";
    std::filesystem::remove_all(dataDir_);
    options_.clock = &clock_;
    options_.dataDir = dataDir_;
    options_.useHostLocale = false;
    engine_ = &platform::Engine::Create(options_);
    input_ = std::make_unique<platform::testing::InputSim>(*engine_, FRAME);
    platform::SceneManager::LoadScene(BootSceneController::START_SCENE, platform::LoadSceneMode::Single);
    for (int frame = 0; !BoardOpen(); ++frame) {
      if (frame > 2000) throw std::runtime_error("the board did not open within 2000 frames");
      Step();
    }
    Step(3);
    fullBoard_ = InitialInventoryLayout::LoadInventoryFromFile(FULL_BOARD);
    LoadFullBoard();
  }
  ~BootedGame() {
    input_.reset();
    Services::Clear();
    SceneHandler::Reset();
    ResetFrameHooks();
    TimeProviderStatic::Reset();
    platform::Engine::Shutdown();
    app::UninstallGame();
    std::filesystem::remove_all(dataDir_);
  }
  static bool BoardOpen() {
    BootSceneController* boot = BootSceneController::Get();
    MergeSceneController* board = MergeSceneController::Get();
    return boot != nullptr && boot->LoadingComplete() && board != nullptr && board->IsOpen();
  }

  static inline BootedGame* instance_ = nullptr;
  platform::FakeClock clock_;
  platform::EngineOptions options_;
  std::filesystem::path dataDir_;
  platform::Engine* engine_ = nullptr;
  std::unique_ptr<platform::testing::InputSim> input_;
  SerializableInventory fullBoard_;
};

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

// The benchmark library's main, with the game ended before the process exits.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  BootedGame::End();
  benchmark::Shutdown();
  return 0;
}
