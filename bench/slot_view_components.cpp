// The slot view components update of a full board (63 slot views, four components each): unchanged
// components (the no-op path) and one component changed per slot, beside the floor of a plain loop that
// compares the same 63 slots' component lists.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/a_slot_view_components_module.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/slot_view_components_manager.h"
#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace {

using namespace hollin;
using platform::ui::RectTransform;

// Runs the slot view components manager over 63 minimal slot views whose component lists come from
// two modules. SlotModule asks for the same two components every time, while DecorationModule
// reads the view's showsLabel flag to choose one of its two, so flipping the flag changes one
// component per slot. Board owns the config, factory, modules, manager and views. Each benchmark
// makes its engine before its board, so the board is destroyed while the engine still exists.
constexpr int SLOTS = 63;

// The five component types add nothing to their base; only the type tells them apart, and the
// config in Board lists them by its name.
class Background final : public ASlotUiViewComponent {};
class Sprite final : public ASlotUiViewComponent {};
class Label final : public ASlotUiViewComponent {};
class Highlight final : public ASlotUiViewComponent {};
class Marker final : public ASlotUiViewComponent {};

// A template gives each component type its own function, which the prefab registrations below need
// as separate pointers.
template <class T>
platform::GameObject& Build(platform::Transform* parent) {
  auto& object = platform::GameObject::CreateWithTransform<RectTransform>("Component", parent);
  object.AddComponent<T>();
  return object;
}
PLATFORM_PREFAB("BenchSlotBackground", &Build<Background>);
PLATFORM_PREFAB("BenchSlotSprite", &Build<Sprite>);
PLATFORM_PREFAB("BenchSlotLabel", &Build<Label>);
PLATFORM_PREFAB("BenchSlotHighlight", &Build<Highlight>);
PLATFORM_PREFAB("BenchSlotMarker", &Build<Marker>);

// A view with only the two UI roots; the other component roots are null, and the five components
// here all derive from the UI base. It has no item, which the modules ignore anyway. Transitions
// are off and the setter does nothing, so an update cannot turn them on.
class BenchSlotView final : public ISlotView {
 public:
  BenchSlotView()
      : root_(platform::GameObject::CreateWithTransform<RectTransform>("Slot")),
        itemUi_(&dynamic_cast<RectTransform&>(
            platform::GameObject::CreateWithTransform<RectTransform>("ItemUi", &root_.transform())
                .transform())),
        slotUi_(&dynamic_cast<RectTransform&>(
            platform::GameObject::CreateWithTransform<RectTransform>("SlotUi", &root_.transform())
                .transform())),
        collection_(*this) {}

  MergeItem* Item() const override { return nullptr; }
  platform::Transform& SlotViewRoot() const override { return root_.transform(); }
  platform::Transform* ItemComponentsRoot() const override { return nullptr; }
  RectTransform* ItemUiComponentsRoot() const override { return itemUi_; }
  platform::Transform* SlotComponentsRoot() const override { return nullptr; }
  RectTransform* SlotUiComponentsRoot() const override { return slotUi_; }
  bool AnimateComponentsTransitions() const override { return false; }
  void SetAnimateComponentsTransitions(bool /*animate*/) override {}
  SlotViewComponentsCollection& ComponentsCollection() override { return collection_; }
  SlotViewVfxTriggersManager& GetSlotViewVfxTriggersManager() override { return vfx_; }

  bool showsLabel = true;

 private:
  // Must stay declared before the two UI roots: members are initialized in declaration order, and
  // both roots are created under this object's transform.
  platform::GameObject& root_;
  RectTransform* itemUi_;
  RectTransform* slotUi_;
  SlotViewComponentsCollection collection_;
  SlotViewVfxTriggersManager vfx_;
};

class BenchGrid final : public IGridInfo {
 public:
  // Throws because there is no engine to return by reference; an update that came to need one
  // would fail instead of being measured wrongly.
  hollin::MergeEngine& GetMergeEngine() const override { throw std::logic_error("not used"); }
  bool IsItemSelected(const MergeItem* /*item*/) const override { return false; }
  InventorySlot* GetSelectedSlot() const override { return nullptr; }
};

class SlotModule final : public ASlotViewComponentsModule {
 public:
  using ASlotViewComponentsModule::ASlotViewComponentsModule;

 protected:
  void CreateComponents(MergeItem* /*item*/) override {
    AddComponentToResults<Background>();
    AddComponentToResults<Sprite>();
  }
};

class DecorationModule final : public ASlotViewComponentsModule {
 public:
  using ASlotViewComponentsModule::ASlotViewComponentsModule;

 protected:
  // The view is cast down without a check, which holds only while every view given to the manager
  // is a BenchSlotView, as in Board.
  void CreateComponents(MergeItem* /*item*/) override {
    // The one component that changes: a label or a marker, as the slot asks.
    if (static_cast<BenchSlotView*>(slotView)->showsLabel) {
      AddComponentToResults<Label>();
    } else {
      AddComponentToResults<Marker>();
    }
    AddComponentToResults<Highlight>();
  }
};

struct Board {
  Board() {
    config.templates = {{"Background", {"BenchSlotBackground"}},
                        {"Sprite", {"BenchSlotSprite"}},
                        {"Label", {"BenchSlotLabel"}},
                        {"Highlight", {"BenchSlotHighlight"}},
                        {"Marker", {"BenchSlotMarker"}}};
    factory = std::make_unique<SlotViewComponentsFactory>(config,
                                                          platform::GameObject::Create("Pools").transform());
    slotModule = std::make_unique<SlotModule>(*factory);
    decorationModule = std::make_unique<DecorationModule>(*factory);
    // The manager is given raw pointers. Board keeps ownership, and since the modules are declared
    // before the manager they are destroyed after it.
    manager.Init({slotModule.get(), decorationModule.get()});
    for (int i = 0; i < SLOTS; ++i) views.push_back(std::make_unique<BenchSlotView>());
    // Both variants once, so the pools have grown before the measurement.
    UpdateAll();
    for (auto& view : views) view->showsLabel = false;
    UpdateAll();
    // Ends on the label variant, so the unchanged benchmark's first measured pass already finds
    // the list it asks for.
    for (auto& view : views) view->showsLabel = true;
    UpdateAll();
  }
  // Disposes the factory before any member is destroyed, while the views and their collections
  // still exist.
  ~Board() { factory->Dispose(); }

  void UpdateAll() {
    for (auto& view : views) manager.UpdateComponents(grid, *view);
  }

  SlotViewComponentsConfig config;
  std::unique_ptr<SlotViewComponentsFactory> factory;
  std::unique_ptr<SlotModule> slotModule;
  std::unique_ptr<DecorationModule> decorationModule;
  SlotViewComponentsManager manager;
  BenchGrid grid;
  std::vector<std::unique_ptr<BenchSlotView>> views;
};

void BM_SlotViewComponentsUnchanged(benchmark::State& state) {
  bench::UiBenchEngine engine("slot-views");
  Board board;
  for (auto _ : state) board.UpdateAll();
  // Counts slots rather than passes, so 10 iterations report 630 items and the three benchmarks'
  // rates can be compared directly.
  state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_SlotViewComponentsUnchanged);

void BM_SlotViewComponentsOneChangedPerSlot(benchmark::State& state) {
  bench::UiBenchEngine engine("slot-views");
  Board board;
  // Matches the state Board leaves behind, so the first flip, to false, is already a real change.
  // Starting from false would make the first pass a no-op.
  bool label = true;
  for (auto _ : state) {
    label = !label;
    for (auto& view : board.views) view->showsLabel = label;
    board.UpdateAll();
  }
  state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_SlotViewComponentsOneChangedPerSlot);

// The floor: a plain loop comparing each slot's current list with a copy of itself.
void BM_FloorCompareComponentLists(benchmark::State& state) {
  bench::UiBenchEngine engine("slot-views");
  Board board;
  // Holds copies of the pointer lists, not of the components. They stay equal to the views' lists
  // because nothing updates the board inside the measured loop.
  std::vector<std::vector<ASlotViewComponent*>> copies;
  for (auto& view : board.views) copies.push_back(view->ComponentsCollection().Components());
  for (auto _ : state) {
    int same = 0;
    for (std::size_t i = 0; i < board.views.size(); ++i) {
      // Vector equality compares the sizes and then the pointers in order, so equal lists of four
      // cost 63 x 4 = 252 pointer comparisons a pass, and same ends at 63.
      same += board.views[i]->ComponentsCollection().Components() == copies[i] ? 1 : 0;
    }
    benchmark::DoNotOptimize(same);
  }
  state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_FloorCompareComponentLists);

}  // namespace
