// The merge hint on the booted board: the best pair nudges on screen, and the stash gets no hint.

#include <gtest/gtest.h>

#include "merge_board/pairs/find_mergeable_pair_inventory_command.h"
#include "merge_board/pairs/merge_helper.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

// Runs the hint command on the main board and then on the stash, counting the slot views whose
// sprite is nudging. A view without a sprite component counts as still.
class MergeHint : public testing::BoardFixture {
 protected:
  static bool Nudging(MergeSlotView& view) {
    const auto* sprite = view.ComponentsCollection().GetComponent<SpriteItemComponent>();
    return sprite != nullptr && sprite->IsNudging();
  }
  int NudgingViews() const {
    int count = 0;
    for (MergeSlotView* view : Board().GetAllSlotViews()) count += Nudging(*view) ? 1 : 0;
    return count;
  }
};

TEST_F(MergeHint, TheBestPairNudgesOnTheMainBoardAndNothingOnTheStash) {
  BootToBoard();
  ASSERT_EQ(NudgingViews(), 0);
  FindMergeablePairInventoryCommand().Execute();
  // The pair is asked for separately from the command, so the nudging views can be checked against
  // the helper's own choice.
  const MergeHelper::RecommendedSlots pair = MergeHelper::GetRecommendedSlots(Main());
  ASSERT_NE(pair.slotA, nullptr) << "the first board has pairs";
  EXPECT_EQ(pair.nudgeCount, -1) << "the first board's best pair is no generator: it nudges on";
  EXPECT_TRUE(Nudging(*Board().GetSlotViewForSlot(pair.slotA)));
  EXPECT_TRUE(Nudging(*Board().GetSlotViewForSlot(pair.slotB)));
  // Together with the two checks above, a total of 2 means that no other view nudges.
  EXPECT_EQ(NudgingViews(), 2);

  Board().OnExtraInventoryButtonClick();
  ASSERT_TRUE(RunUntil([] { return InventoryService::Get().IsExtraInventoryActive(); }));
  MergeGrid& stash = *InventoryService::Get().ActiveMergeGrid();
  // Two equal coins give the stash a pair of its own. The later count of 0 is then due to the
  // stash and not to a lack of pairs.
  for (int i : {0, 1}) stash.GetInventory().Slots()[i]->SetItem(MergeItemService::Get().Create("coin_1"));
  Board().Refresh();
  Step(2);
  ASSERT_TRUE(MergeHelper::IsMergeablePairAvailable(stash));
  FindMergeablePairInventoryCommand().Execute();
  EXPECT_EQ(NudgingViews(), 0);
}

}  // namespace
}  // namespace hollin
