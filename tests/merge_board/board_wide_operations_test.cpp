// What the inventory service offers over all boards: items of every grid in a fixed order, items put
// on or taken off the active board, and configs reloaded for the items on boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grids_fixture.h"

namespace hollin {
namespace {

using BoardWideOperations = testing::GridsFixture;

// Reduces items to their template ids, so that a failed order check prints names instead of
// pointers.
std::vector<std::string> Ids(const std::vector<MergeItemPtr>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->TemplateId());
  return ids;
}

TEST_F(BoardWideOperations, AllItemsBoardsFirstThenTheEventQueuesThenMainsQueue) {
  // This grid is saved before the service starts, with wood_2 already in its queue. The other
  // queued items are added later through the service.
  SaveGrid("evt", Board(4, {"wood_3", "", "coin_1"}, 2), {"wood_2"});
  auto& inventory = StartInventory();
  inventory.AddQueueItemsToGrid("coin_0", 1, "main");
  inventory.AddQueueItemsToGrid("wood_1", 1, "extra_inventory");
  // The items on main's board and on the stash's are not placed here but come from the base
  // fixture, so a change to its boards changes this list. coin_0 was queued first and still comes
  // last: the order follows the grids, not the time of adding.
  EXPECT_EQ(Ids(inventory.GetAllItems()),
            (std::vector<std::string>{"wood_0", "wood_0", "coin_0",  // main's board
                                      "wood_3", "coin_1",            // evt's board
                                      "wood_1",                      // the stash's board
                                      "wood_2", "wood_1",            // evt's and the stash's queues
                                      "coin_0"}));                   // main's queue
}

TEST_F(BoardWideOperations, ItemsOnAndOffTheActiveBoard) {
  auto& inventory = StartInventory();
  // wood_0 takes the first of two places, which leaves room for exactly one more item.
  SaveGrid("tiny", Board(2, {"wood_0"}, 2));
  inventory.SetActiveGrid("tiny");
  auto item = factory.Create("coin_1");
  auto slot = inventory.AddItemToActiveGrid(item, false);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Index(), 1) << "the first free slot";
  EXPECT_EQ(inventory.AddItemToActiveGrid(factory.Create("coin_0"), true), nullptr) << "a full board";
  EXPECT_EQ(inventory.GetMergeGrid("tiny")->GetInventory().FreeSlotsAmount(), 0);

  EXPECT_TRUE(inventory.RemoveItemFromActiveGrid(item));
  // The item left the board with the first call, so removing it again reports false.
  EXPECT_FALSE(inventory.RemoveItemFromActiveGrid(item));
  inventory.SetActiveGrid("main");
  // With random placement the slot's index cannot be pinned, so only its item is checked.
  auto random = inventory.AddItemToActiveGrid(factory.Create("coin_0"), true);
  ASSERT_NE(random, nullptr);
  EXPECT_EQ(random->Item()->TemplateId(), "coin_0");
  // Compares addresses: both ways lead to the same inventory object, not to an equal copy.
  EXPECT_EQ(&inventory.GetMainMergeGrid()->GetInventory(), &inventory.ActiveMergeGrid()->GetInventory());
}

TEST_F(BoardWideOperations, ReloadedConfigsReachBoardItemsButNotQueues) {
  auto& inventory = StartInventory();
  inventory.AddQueueItemsToGrid("wood_0", 1, "main");
  auto onBoard = inventory.GetMainMergeGrid()->GetInventory().Slots()[0]->Item();
  auto inStash = inventory.GetExtraInventoryMergeGrid()->GetInventory().Slots()[0]->Item();
  auto queued = inventory.GetMainMergeGrid()->GetItemQueue().Peek();
  const IItemConfig* before = onBoard->ItemConfig();

  auto replacement = testing::GridItemConfig("wood", 0);
  auto stashReplacement = testing::GridItemConfig("wood", 1);
  // The queued wood_0 has a replacement in this set too, the same one that main's first slot
  // takes. That it keeps its old config is therefore down to the queue, not to a template without
  // a successor.
  factory.SetItemConfigs({replacement, stashReplacement, testing::GridItemConfig("coin", 0)});
  inventory.ReloadItemConfigsForAllItems();
  EXPECT_EQ(onBoard->ItemConfig(), replacement.get());
  EXPECT_EQ(inStash->ItemConfig(), stashReplacement.get());
  EXPECT_EQ(queued->ItemConfig(), before) << "queued items keep theirs";
}

}  // namespace
}  // namespace hollin
