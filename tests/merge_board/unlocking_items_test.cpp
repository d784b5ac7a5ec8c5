// Which unlocking time locks the item service reports: those of the main board and the stash, or of the
// event board on screen, and never the ones that open by themselves.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "frame/services/services.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "tests/merge_board/grids_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"

namespace hollin {
namespace {

// Places items with time locks on several grids and compares what the item service reports for
// each active grid.
class UnlockingItems : public testing::GridsFixture {
 protected:
  // A time-locked item put into the grid's slot; unlocking unless said otherwise.
  MergeItemPtr Put(MergeGrid& grid, int slot, ItemConfigPtr config, bool unlocking = true) {
    auto item = std::make_shared<MergeItem>(std::move(config));
    auto& lock = item->AddComponent<TimeLockComponent>();
    // The start time is read from the fake clock, in milliseconds; without this call the item has
    // a lock that is not running.
    if (unlocking) lock.StartUnlocking(clock->GetTime().ToUnixTimeMilliseconds(), 60);
    grid.GetInventory().Slots().at(slot)->SetItem(item);
    return item;
  }

  testing::FakeClockScope clock;
};

TEST_F(UnlockingItems, MainBoardAndStashOrTheEventBoardOnScreen) {
  // Registered in Services because the item service's context below does not carry the
  // inventories.
  InventoryService& inventories = Services::Register<InventoryService>();
  inventories.Init(Context());
  MergeItemsRegistry registry;
  SkipGeneratorCooldownCostConfiguration skipCost;
  MergeItemService items;
  MergeItemServiceContext context;
  // The context holds plain pointers to locals of this test, so both must outlive the item
  // service's use of them.
  context.registry = &registry;
  context.skipCost = &skipCost;
  items.Init(std::move(context));

  auto plain = NonOwningConfig(factory.FindConfigForTemplate("wood_0").get());
  auto opensItself = testing::MakeConfig("chest_1", "chest", 1);
  opensItself->AddCustomProperty<AutoStartUnlockingItemProperty>();

  MergeGrid& main = *inventories.GetMainMergeGrid();
  MergeGrid& stash = *inventories.GetExtraInventoryMergeGrid();
  MergeItemPtr onMain = Put(main, 0, plain);
  // The next two items must never be reported: this one has a lock that was not started, and the
  // other is unlocking but has the property that makes it open by itself.
  Put(main, 1, plain, false);
  Put(main, 2, opensItself);
  MergeItemPtr inStash = Put(stash, 0, plain);
  std::shared_ptr<MergeGrid> event = inventories.GetMergeGrid("evt");
  ASSERT_TRUE(event);
  // Put after the main and stash items but expected only while its own grid is active, so it also
  // shows that an event item does not leak into the main result.
  MergeItemPtr onEvent = Put(*event, 0, plain);

  using Items = std::set<MergeItemPtr>;
  // Asks the service anew on each call. The set ignores order and compares items by pointer, which
  // matters because the expected items share one config and could not be told apart by id.
  auto unlocking = [&] {
    auto list = items.GetUnlockingItemsInActiveGrid();
    return Items(list.begin(), list.end());
  };
  inventories.SetActiveGrid(InventoryService::MAIN_GRID_NAME);
  EXPECT_EQ(unlocking(), (Items{onMain, inStash}));
  // Main board and stash count as one: making either active reports the items of both.
  inventories.SetActiveGrid(InventoryService::EXTRA_INVENTORY_GRID_NAME);
  EXPECT_EQ(unlocking(), (Items{onMain, inStash}));
  inventories.SetActiveGrid("evt");
  EXPECT_EQ(unlocking(), (Items{onEvent}));
  items.Dispose();
}

}  // namespace
}  // namespace hollin
