// The rules each kind of grid gets: full rules everywhere but the stash, which only stores items.

#include <gtest/gtest.h>

#include "grids_fixture.h"

namespace hollin {
namespace {

using GridRuleChains = testing::GridsFixture;

// Compares the number of processors in each chain, so adding or removing a rule means updating
// these rows. The stash has no tap rules at all and its three bonus modules are null; code that
// uses those modules has to check for that.
TEST_F(GridRuleChains, TheStashOnlyStoresItems) {
  auto& inventory = StartInventory();
  struct Case {
    const char* grid;
    int move;
    int merge;
    int tap;
    int automatic;
    bool bonusModules;
  };
  const Case cases[] = {
      {"main", 2, 4, 6, 4, true},
      {"evt", 2, 4, 6, 4, true},
      {"extra_inventory", 1, 1, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    auto grid = inventory.GetMergeGrid(c.grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->MoveProcessorCollection().Count(), c.move);
    EXPECT_EQ(grid->MergeProcessorCollection().Count(), c.merge);
    EXPECT_EQ(grid->TriggerProcessorCollection().Count(), c.tap);
    EXPECT_EQ(grid->AutoProcessorCollection().Count(), c.automatic);
    EXPECT_EQ(grid->GetBonusTriggerModule() != nullptr, c.bonusModules);
    EXPECT_EQ(grid->GetSpawnBubbleItemModule() != nullptr, c.bonusModules);
    EXPECT_EQ(grid->GetSpawnSpecialBubbleItemModule() != nullptr, c.bonusModules);
  }
}

// Runs the same merge on both grids. The stash still answers with a result object, so callers must
// look at its state and not only at the pointer.
TEST_F(GridRuleChains, EqualItemsMergeOnBoardsButNotInTheStash) {
  auto& inventory = StartInventory();
  for (const char* name : {"main", "extra_inventory"}) {
    SCOPED_TRACE(name);
    auto grid = inventory.GetMergeGrid(name);
    auto a = factory.Create("wood_0");
    auto b = factory.Create("wood_0");
    // Slot 8 is the last of main's 9 slots, so both indexes exist on either grid.
    grid->GetInventory().Slots()[7]->SetItem(a);
    grid->GetInventory().Slots()[8]->SetItem(b);
    const auto merged = grid->MergeProcessorCollection().Process(a, b);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->State() == MergeResult::MergeState::Merged, std::string(name) == "main");
  }
}

// Compares addresses, because equal values wouldn't prove that the grids share one energy manager.
// "evt" is loaded first so that the loop meets an event grid besides main and the stash.
TEST_F(GridRuleChains, EveryGridSharesOneEnergyAndTheNameReachesItsEngine) {
  auto& inventory = StartInventory();
  ASSERT_NE(inventory.GetMergeGrid("evt"), nullptr);
  for (const auto& grid : inventory.GetAllMergeGrids()) {
    SCOPED_TRACE(grid->Name());
    EXPECT_EQ(&grid->GetMergeEngine().GetEnergyManager(), &energy);
    EXPECT_EQ(grid->GetMergeEngine().GridName(), grid->Name());
    EXPECT_EQ(&grid->GetMergeEngine().GetInventory(), &grid->GetInventory());
  }
}

}  // namespace
}  // namespace hollin
