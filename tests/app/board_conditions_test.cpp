// Conditions on the boards, on the booted game's board screen: free slots, pairs, the item queue, items
// in given states and linked screen objects. Board conditions look again on the board's once-per-frame
// cumulative update, and a board that is not loaded is never built by asking.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/can_merge_items_matcher.h"
#include "conditions/game_object_link_matcher.h"
#include "conditions/has_empty_slots_matcher.h"
#include "conditions/item_queue_data_matcher.h"
#include "conditions/merge_item_data_matcher.h"
#include "merge_board/pairs/merge_helper.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "tests/app/board_fixture.h"
#include "tests/app/condition_watch.h"
#include "ui/clickables/clickable_button.h"
#include "ui/links/game_object_linker.h"

namespace hollin {
namespace {

using testing::FlipRecorder;
using Flips = std::vector<bool>;

// Every matcher in the first test gets this grid name, and that test ends by checking that the
// grid is still not loaded, so a lookup that builds the grid on demand fails there.
constexpr const char* NOT_LOADED = "festival_board";

class BoardConditions : public testing::BoardFixture {
 protected:
  // The watches end before the base class takes the game down, so none is left observing boards
  // that are going away.
  void TearDown() override {
    conditions.UnwatchAll();
    BoardFixture::TearDown();
  }

  // `first` receives the answer at the time of the call; the returned recorder holds only later
  // changes. A condition that starts true and then fails once therefore records {false}, not
  // {true, false}.
  FlipRecorder& Watch(const std::shared_ptr<AReactiveMatcher>& matcher, bool& first) {
    return conditions.Watch(matcher, first);
  }

  // Returns ascending indices into the main grid's slot list, which SlotAt and Put accept.
  // Inactive slots are skipped even when empty. The result is a snapshot, so call it again after
  // filling slots.
  std::vector<int> EmptySlots() const {
    std::vector<int> empty;
    const auto& slots = Main().GetInventory().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i]->IsEmpty() && slots[i]->isActive) empty.push_back(static_cast<int>(i));
    }
    return empty;
  }

  testing::ConditionWatch conditions;
};

MergeItemInfo Rule(const std::string& id, bool inBubble) {
  MergeItemInfo rule;
  rule.ItemId = id;
  rule.InBubble = inBubble;
  return rule;
}

TEST_F(BoardConditions, ABoardThatIsNotLoadedAnswersFalseAndIsNotBuilt) {
  BootToBoard();
  auto slots = std::make_shared<HasEmptySlotsMatcher>();
  slots->gridName = NOT_LOADED;
  auto pairs = std::make_shared<CanMergeItemsMatcher>();
  pairs->gridName = NOT_LOADED;
  // Asks for the absence of pairs, which a missing board might seem to satisfy; the expected false
  // shows that "not loaded" wins over the inversion.
  pairs->checkForNoMergeable = true;
  auto queue = std::make_shared<ItemQueueDataMatcher>();
  queue->gridName = NOT_LOADED;
  queue->useAny = true;
  auto items = std::make_shared<MergeItemDataMatcher>();
  items->gridName = NOT_LOADED;
  for (const std::shared_ptr<AReactiveMatcher>& matcher :
       std::vector<std::shared_ptr<AReactiveMatcher>>{slots, pairs, queue, items}) {
    // Starts as true so that the false below can only come from Watch.
    bool first = true;
    Watch(matcher, first);
    EXPECT_FALSE(first) << MatcherTypeName(*matcher);
  }
  EXPECT_EQ(slots->ProgressValue(), 0);
  EXPECT_FALSE(InventoryService::Get().IsMergeGridLoaded(NOT_LOADED));
}

TEST_F(BoardConditions, FreeSlotsAndPairsFollowTheCumulativeUpdateOfTheirBoard) {
  BootToBoard();
  const std::vector<int> empty = EmptySlots();
  ASSERT_GE(empty.size(), 2u);
  const int free = Main().GetInventory().FreeSlotsAmount();

  bool first = false;
  auto allFree = std::make_shared<HasEmptySlotsMatcher>();
  // The requirement equals the current count, so losing a single slot is enough to turn the
  // condition false: with 10 free, the two items below leave 8 of the required 10.
  allFree->emptySlotsRequired = free;
  FlipRecorder& slotFlips = Watch(allFree, first);
  EXPECT_TRUE(first);
  EXPECT_EQ(allFree->ProgressValue(), free);

  // Two new wood_5 make a pair whatever the board held before.
  auto noPair = std::make_shared<CanMergeItemsMatcher>();
  noPair->checkForNoMergeable = true;
  FlipRecorder& pairFlips = Watch(noPair, first);
  EXPECT_EQ(first, !MergeHelper::IsMergeablePairAvailable(Main()));

  // SetItem is called directly because the fixture's Put also refreshes the board and runs frames,
  // which would trigger the update before the check that nothing has flipped yet.
  SlotAt(empty[0])->SetItem(MergeItemService::Get().Create("wood_5"));
  SlotAt(empty[1])->SetItem(MergeItemService::Get().Create("wood_5"));
  EXPECT_EQ(slotFlips.flips, Flips{}) << "single changes are not looked at";
  Board().Refresh();
  Step(2);
  // Two filled slots give one flip, since both are seen in the same update.
  EXPECT_EQ(slotFlips.flips, Flips{false});
  EXPECT_FALSE(noPair->Matches());
  CanMergeItemsMatcher pair;
  EXPECT_TRUE(pair.Matches());
  // `first` now holds the answer of `noPair`. If the board already had a pair, the condition was
  // false from the start and there is no flip to expect.
  if (first) {
    EXPECT_EQ(pairFlips.flips, Flips{false});
  }
}

TEST_F(BoardConditions, TheQueueConditionLooksAtTheHeadOfItsOwnBoardsQueue) {
  BootToBoard();
  ASSERT_EQ(Main().GetItemQueue().Peek(), nullptr);
  bool first = true;
  auto any = std::make_shared<ItemQueueDataMatcher>();
  any->useAny = true;
  FlipRecorder& anyFlips = Watch(any, first);
  EXPECT_FALSE(first);
  auto coin = std::make_shared<ItemQueueDataMatcher>();
  coin->item = "coin_1";
  FlipRecorder& coinFlips = Watch(coin, first);

  // Another board's queue.
  ASSERT_NE(InventoryService::Get().GetExtraInventoryMergeGrid(), nullptr);
  InventoryService::Get().AddQueueItemsToGrid("coin_1", 1, InventoryService::EXTRA_INVENTORY_GRID_NAME);
  // The item in the other queue would satisfy `useAny`, so an empty record shows that the matcher
  // without a grid name reads the main queue only.
  EXPECT_EQ(anyFlips.flips, Flips{});

  InventoryService::Get().AddQueueItemsToGrid("wood_3", 1, InventoryService::MAIN_GRID_NAME);
  // No frame is stepped here: the queue condition answers within the add itself, unlike the slot
  // and pair conditions.
  EXPECT_EQ(anyFlips.flips, Flips{true});
  InventoryService::Get().AddQueueItemsToGrid("coin_1", 1, InventoryService::MAIN_GRID_NAME);
  EXPECT_EQ(coinFlips.flips, Flips{}) << "coin_1 waits behind wood_3";
}

TEST_F(BoardConditions, ItemRulesTakeTheirOwnSlotsFirstFit) {
  BootToBoard();
  const std::vector<int> empty = EmptySlots();
  ASSERT_GE(empty.size(), 2u);

  MergeItemDataMatcher bubbledAndFree;
  // Both rules must find a slot, and one slot cannot serve two rules. With two free wood_5 the
  // second rule is met but the bubble rule is not, so the whole answer is false.
  bubbledAndFree.items = {Rule("wood_5", true), Rule("wood_5", false)};
  struct Case {
    const char* name;
    bool firstInBubble;
    bool expected;
  };
  const Case cases[] = {
      {"one bubbled and one free", true, true},
      {"two free: the bubble rule finds none", false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.firstInBubble) {
      // 600 seconds keeps the bubble from ending while the case runs.
      PutInBubble(empty[0], "wood_5", 600);
    } else {
      Put(empty[0], "wood_5");
    }
    Put(empty[1], "wood_5");
    EXPECT_EQ(bubbledAndFree.Matches(), each.expected);
  }

  MergeItemDataMatcher none;
  EXPECT_TRUE(none.Matches()) << "no rules: every rule found its slot";
  none.canIncludeAny = true;
  EXPECT_FALSE(none.Matches()) << "no rules: none found one";
  MergeItemDataMatcher anyOf;
  anyOf.canIncludeAny = true;
  // Only wood_5 is on the board, so one rule of two is met: enough with `canIncludeAny`, too
  // little without it.
  anyOf.items = {Rule("wood_7", false), Rule("wood_5", false)};
  EXPECT_TRUE(anyOf.Matches());
  anyOf.canIncludeAny = false;
  EXPECT_FALSE(anyOf.Matches());

  // Watching: the board's cumulative update re-evaluates.
  bool first = true;
  auto threeFree = std::make_shared<MergeItemDataMatcher>();
  // Three identical rules need three different slots. The last case above left two free wood_5, so
  // the answer starts false and the third one completes it.
  threeFree->items = {Rule("wood_5", false), Rule("wood_5", false), Rule("wood_5", false)};
  FlipRecorder& flips = Watch(threeFree, first);
  EXPECT_FALSE(first);
  ASSERT_GE(EmptySlots().size(), 1u);
  // The slots are looked up anew because the first two entries of `empty` are occupied by now. Put
  // refreshes the board and steps frames itself, so the flip can be read right after.
  Put(EmptySlots().front(), "wood_5");
  EXPECT_EQ(flips.flips, Flips{true});
}

TEST_F(BoardConditions, TheLinkConditionCountsWhatIsLinkedUnderItsName) {
  BootToBoard();
  bool first = true;
  auto linked = std::make_shared<GameObjectLinkMatcher>();
  linked->link.LinkName = "ConditionTest.Play";
  FlipRecorder& flips = Watch(linked, first);
  EXPECT_FALSE(first);

  platform::GameObject& object = platform::ui::CreateUiObject("LinkedButton");
  // The object stays inactive while it is assembled, so the linker already has its LinkName when
  // the object becomes active.
  object.SetActive(false);
  object.AddComponent<platform::ui::Button>();
  object.AddComponent<ClickableButton>();
  object.AddComponent<GameObjectLinker>().LinkName = "ConditionTest.Play";
  object.SetActive(true);
  Step();
  EXPECT_EQ(flips.flips, Flips{true});
  EXPECT_EQ(linked->LinkedCount(), 1);

  platform::Object::Destroy(&object);
  Step();
  // The recorder accumulates, so the earlier true stays in front of the false that the destroyed
  // object causes.
  EXPECT_EQ(flips.flips, (Flips{true, false}));
}

}  // namespace
}  // namespace hollin
