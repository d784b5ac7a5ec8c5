/*
 * Runs the inventory queries and the discovery command on grids owned by a real inventory service.
 * Tests fill a grid, which announces the change with a signal, and `Step` then lets the service
 * refresh the lookups of the reported grids. Between those two points the queries answer from what
 * was stored at the last refresh. The discovery test runs its command without a step in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/tiers/init_discovered_items_command.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "save/game_data/game_data_service.h"
#include "tests/merge_board/grids_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"

namespace hollin {
namespace {

// Real grids built from a save, with the item service their lookups read the families from.
class BoardQueriesAcrossGrids : public testing::GridsFixture {
 protected:
  void SetUp() override {
    GridsFixture::SetUp();
    // The id is cut up by position: four letters of family, an underscore and one digit of tier,
    // so "wood_3" gives "wood" and 3. An id of another shape would get a wrong family or tier.
    for (const char* id : {"wood_0", "wood_1", "wood_2", "wood_3", "coin_0", "coin_1"}) {
      owned.push_back(std::make_unique<MergeItemConfig>());
      owned.back()->id = id;
      owned.back()->family = std::string(id).substr(0, 4);
      owned.back()->tier = id[5] - '0';
      registry.items.push_back(owned.back().get());
    }
    MergeItemServiceContext context;
    context.registry = &registry;
    context.skipCost = &skipCost;
    Services::Register<MergeItemService>().Init(context);
  }

  // Empties the board and puts the items from slot 0 on; the grid hears of it in this frame.
  void Fill(const std::shared_ptr<MergeGrid>& grid, const std::vector<std::string>& ids) {
    // Clearing first removes items left by an earlier fill or by the save. `at` throws if there
    // are more ids than slots. The signal goes out last, once the new items are in place.
    const auto& slots = grid->GetInventory().Slots();
    for (const auto& slot : slots) slot->Clear();
    for (std::size_t i = 0; i < ids.size(); ++i) slots.at(i)->SetItem(factory.Create(ids[i]));
    Bus().Fire(MergeGridUpdatedSignal{grid});
  }

  std::vector<std::unique_ptr<MergeItemConfig>> owned;
  MergeItemsRegistry registry;
  SkipGeneratorCooldownCostConfiguration skipCost;
};

TEST_F(BoardQueriesAcrossGrids, AmountsAndLockedIdsFollowTheOncePerFrameRefresh) {
  InventoryService& inventories = StartInventory();
  InventoryQueries queries(inventories);
  auto main = inventories.GetMainMergeGrid();
  auto stash = inventories.GetExtraInventoryMergeGrid();
  Fill(main, {"wood_1", "wood_1", "wood_2"});
  // Added after the signal but before `Step`, so the refresh already sees wood_2 as locked.
  main->GetInventory().Slots()[2]->Item()->AddComponent<LockedComponent>();
  Fill(stash, {"wood_1", "coin_0"});
  Step();

  // Two wood_1 on the main grid and one on the stash give 3. The locked wood_2 is not usable and
  // gives 0.
  EXPECT_EQ(InventoryQueries::GetUsableItemsAmountInMainGrids(inventories, "wood_1"), 3);
  EXPECT_EQ(InventoryQueries::GetUsableItemsAmountInMainGrids(inventories, "wood_2"), 0);
  EXPECT_EQ(queries.GetLockedItemsIds(), (std::set<std::string>{"wood_2"}));
  EXPECT_EQ(inventories.GetLockedItemsIds(), queries.GetLockedItemsIds()) << "the service's own cache";

  // Neither of these two changes is announced, so the stored answers must stay as they were until
  // a grid is reported.
  main->GetInventory().Slots()[0]->Item()->AddComponent<LockedComponent>();
  stash->GetInventory().Slots()[1]->Item()->AddComponent<LockedComponent>();
  EXPECT_EQ(queries.GetLockedItemsIds(), (std::set<std::string>{"wood_2"})) << "cached until the refresh";
  EXPECT_EQ(inventories.GetLockedItemsIds(), (std::set<std::string>{"wood_2"}));

  Bus().Fire(MergeGridUpdatedSignal{main});
  Step();
  // The stash was not reported changed, so its lookup still shows the coin as usable.
  EXPECT_EQ(queries.GetLockedItemsIds(), (std::set<std::string>{"wood_1", "wood_2"}));
  EXPECT_EQ(inventories.GetLockedItemsIds(), (std::set<std::string>{"wood_1", "wood_2"}));
  // The main grid has one unlocked wood_1 left and the stash has the other, so the count falls
  // from 3 to 2.
  EXPECT_EQ(InventoryQueries::GetUsableItemsAmountInMainGrids(inventories, "wood_1"), 2);
  EXPECT_EQ(InventoryQueries::GetLockedItemsIdsForGrid(*main), (std::set<std::string>{"wood_1", "wood_2"}));
}

TEST_F(BoardQueriesAcrossGrids, OpeningABoardDiscoversOnlyItemsThatShow) {
  testing::FakeClockScope clock;
  GameDataService& save = StartService<GameDataService>();
  // The tier service is set up before the inventory service and the command, so it is ready to
  // record what the board shows.
  MergeItemTierService& tiers = Services::Register<MergeItemTierService>();
  tiers.Init(save, std::nullopt);
  InventoryService& inventories = Services::Register<InventoryService>();
  inventories.Init(Context());
  inventories.SetActiveGrid(InventoryService::MAIN_GRID_NAME);
  auto main = inventories.GetMainMergeGrid();
  Fill(main, {"wood_1", "wood_3", "coin_1"});
  // Locks wood_3 and blocks coin_1 before the command runs, which leaves wood_1 as the one item
  // that shows.
  main->GetInventory().Slots()[1]->Item()->AddComponent<LockedComponent>();
  main->GetInventory().Slots()[2]->Item()->AddComponent<BlockedComponent>();

  InitDiscoveredItemsCommand().Execute();
  // The locked wood_3 would have raised this to 3. For "coin" the result is -1, meaning that no
  // tier is discovered, since tier 0 would be a real find.
  EXPECT_EQ(tiers.GetHighestDiscoveredTier("wood"), 1);
  EXPECT_EQ(tiers.GetHighestDiscoveredTier("coin"), -1);
}

}  // namespace
}  // namespace hollin
