#pragma once
// The booted game with the real content on the board screen, the main board holding the full layout
// "main_full" (63 items), for benchmarks that need the whole game around the board. Stepped on a fake
// clock at 60 frames per second; booted once per program on first use, ended by End before exit.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_boot.h"
#include "frame/boot/boot_scene_controller.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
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

namespace hollin::bench {

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* FULL_BOARD = "data/InventoryTemplates/main_full";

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

  // A T made once on first use, that lives on the booted game and goes before it ends.
  template <class T>
  T& Attached() {
    if (!attached_) {
      auto made = std::make_shared<T>();
      attachedObject_ = made.get();
      attached_ = std::move(made);
    }
    return *static_cast<T*>(attachedObject_);
  }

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
    dataDir_ = std::filesystem::temp_directory_path() / ("hollin-bench-board-" + std::to_string(::getpid()));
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
    attached_.reset();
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
  std::shared_ptr<void> attached_;
  void* attachedObject_ = nullptr;
};

// The benchmark library's main, with the game ended before the process exits.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  BootedGame::End();
  benchmark::Shutdown();
  return 0;
}

}  // namespace hollin::bench
