// The stash drop slot's fill label on the booted game: UpdateButtonLabel over the content's 63-slot
// stash (slots 49 to 62 inactive), filled for the run so that every active slot holds an item and every
// fourth of them is locked, beside its floor: a plain loop over the same 63 slots that counts used and
// capacity the same way, without the lookup of the stash and without the text.

#include <benchmark/benchmark.h>

#include "bench/booted_board.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace {

using namespace hollin;
using bench::BootedGame;

struct StashOnScreen {
  PlayerInventoryDropSlot* slot = nullptr;
  StashOnScreen() {
    BootedGame& game = BootedGame::Get();
    Inventory& stash = InventoryService::Get().GetExtraInventoryMergeGrid()->GetInventory();
    int filled = 0;
    for (const InventorySlotPtr& each : stash.Slots()) {
      if (!each->isActive || !each->IsEmpty()) continue;
      MergeItemPtr item = MergeItemService::Get().Create("wood_0");
      if (++filled % 4 == 0) item->AddComponent<LockedComponent>();
      each->SetItem(item);
    }
    platform::GameObject& canvas = SceneWidgets::CanvasRoot("BenchHud", 50);
    slot = &BuildPlayerInventoryDropSlot(canvas.transform());
    game.Step(2);
  }
};

void BM_UpdateButtonLabel(benchmark::State& state) {
  PlayerInventoryDropSlot& slot = *BootedGame::Get().Attached<StashOnScreen>().slot;
  for (auto _ : state) {
    slot.UpdateButtonLabel();
    benchmark::DoNotOptimize(slot.label->text().data());
  }
  state.SetLabel(slot.label->text());
}
BENCHMARK(BM_UpdateButtonLabel);

void BM_UpdateButtonLabelFloor(benchmark::State& state) {
  BootedGame::Get().Attached<StashOnScreen>();
  const std::vector<InventorySlotPtr>& slots =
      InventoryService::Get().GetExtraInventoryMergeGrid()->GetInventory().Slots();
  for (auto _ : state) {
    int used = 0;
    int capacity = 0;
    for (const InventorySlotPtr& each : slots) {
      if (!each->isActive) continue;
      if (each->IsEmpty()) {
        ++capacity;
      } else if (!MergeItemExtensions::IsLocked(each->Item())) {
        ++capacity;
        ++used;
      }
    }
    benchmark::DoNotOptimize(used);
    benchmark::DoNotOptimize(capacity);
  }
}
BENCHMARK(BM_UpdateButtonLabelFloor);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
