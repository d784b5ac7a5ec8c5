// Boards: positions in board order, which slots may take items, slot events, growing and shrinking.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "merge_engine/board/inventory.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

// Checks how a board numbers its slots, chooses free ones, raises slot events and changes size.
// Each test builds its own boards from a size, a column count and usually a seed, then changes
// slots directly through Slots(). This helper makes a new object on every call, which matters
// because boards look items up by identity and not by template id.
MergeItemPtr Item(const std::string& id = "wood_0") {
  return std::make_shared<MergeItem>(testing::MakeConfig(id, "wood", 0));
}

TEST(BoardPositions, RowMajorOrderAndNothingOutsideTheBoard) {
  Inventory board(11, 4, 1);  // 3 rows, the last one short
  struct Case {
    int column, row, index;
  };
  // The index is row * columns + column, so with 4 columns (2, 2) gives 2 * 4 + 2 = 10, the last
  // of the 11 slots.
  for (const Case c : {Case{0, 0, 0}, Case{3, 0, 3}, Case{0, 1, 4}, Case{2, 2, 10}}) {
    const InventorySlotPtr slot = board.GetSlot(c.column, c.row);
    ASSERT_TRUE(slot) << c.column << "," << c.row;
    EXPECT_EQ(slot->Index(), c.index);
    EXPECT_EQ(board.GetSlotPosition(*slot), platform::Vector2Int(c.column, c.row));
    EXPECT_EQ(board.GetSlotAt({c.column, c.row}), slot);
  }
  // Checking the index alone would not do: (4, 0) works out to 4, which is the slot at (0, 1), so
  // the column needs its own bound. (3, 2) is inside the columns but gives 11, one past the end.
  for (const platform::Vector2Int outside : {platform::Vector2Int{3, 2}, {4, 0}, {-1, 0}, {0, -1}, {0, 3}}) {
    EXPECT_FALSE(board.GetSlotAt(outside)) << outside.x << "," << outside.y;
  }
  EXPECT_THROW(Inventory(4, 0), std::invalid_argument);
}

// Of six slots, 0 is occupied, 1 is inactive and 4 is both, which leaves 2, 3 and 5.
TEST(BoardAvailability, OnlyActiveEmptySlotsAreAvailable) {
  Inventory board(6, 3, 7);
  const MergeItemPtr item = Item();
  board.Slots()[0]->SetItem(item);
  board.Slots()[1]->isActive = false;
  board.Slots()[4]->isActive = false;
  board.Slots()[4]->SetItem(Item());  // an inactive slot keeps what it holds

  EXPECT_EQ(board.FreeSlotsAmount(), 3);
  EXPECT_TRUE(board.HasAvailableSlot());
  EXPECT_EQ(board.GetFirstAvailableSlot()->Index(), 2);
  std::vector<int> available;
  for (const auto& slot : board.GetAllAvailableSlots()) available.push_back(slot->Index());
  EXPECT_EQ(available, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(board.GetItemSlot(item)->Index(), 0);
  EXPECT_FALSE(board.GetItemSlot(Item()));  // an equal item is not the same object

  std::set<int> drawn;
  // With three candidates, 200 draws all but surely hit each one, and the fixed seed makes the
  // outcome repeat from run to run.
  for (int i = 0; i < 200; ++i) drawn.insert(board.GetRandomAvailableSlot()->Index());
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 5}));

  // Slot 1 is still empty after this, but it is inactive, so the board has no available slot and
  // both getters give null.
  for (int index : {2, 3, 5}) board.Slots()[static_cast<std::size_t>(index)]->SetItem(Item());
  EXPECT_FALSE(board.HasAvailableSlot());
  EXPECT_FALSE(board.GetRandomAvailableSlot());
  EXPECT_FALSE(board.GetFirstAvailableSlot());
}

// Each draw depends on which slots are still free, so both boards are filled in step. Twenty draws
// from thirty slots never run out.
TEST(BoardAvailability, RandomSlotsComeFromTheBoardsOwnSeededGenerator) {
  Inventory a(30, 5, 42);
  Inventory b(30, 5, 42);
  for (int i = 0; i < 20; ++i) {
    InventorySlotPtr fromA = a.GetRandomAvailableSlot();
    InventorySlotPtr fromB = b.GetRandomAvailableSlot();
    ASSERT_EQ(fromA->Index(), fromB->Index());
    fromA->SetItem(Item());
    fromB->SetItem(Item());
  }
}

// Replacing "a" with "b" reports the old item as cleared before the new one is set, and the slot's
// own event comes before the board's. Setting null only clears.
TEST(SlotEvents, SettingReplacesWithClearedThenOccupiedAndNullClears) {
  Inventory board(2, 2, 1);
  InventorySlot& slot = *board.Slots()[0];
  std::vector<std::string> log;
  slot.OnItemCleared += platform::Delegate<void(InventorySlot&, const MergeItemPtr&)>::FromLambda(
      [&](InventorySlot&, const MergeItemPtr& item) { log.push_back("cleared " + item->TemplateId()); });
  slot.OnItemSet += platform::Delegate<void(InventorySlot&, const MergeItemPtr&)>::FromLambda(
      [&](InventorySlot&, const MergeItemPtr& item) { log.push_back("set " + item->TemplateId()); });
  board.OnSlotOccupied += platform::Delegate<void(InventorySlot&, const MergeItemPtr&)>::FromLambda(
      [&](InventorySlot& s, const MergeItemPtr& item) {
        log.push_back("board " + std::to_string(s.Index()) + " " + item->TemplateId());
      });

  slot.SetItem(Item("a"));
  slot.SetItem(Item("b"));
  slot.SetItem(nullptr);
  slot.Clear();  // already empty: nothing
  EXPECT_EQ(log,
            (std::vector<std::string>{"set a", "board 0 a", "cleared a", "set b", "board 0 b", "cleared b"}));
  EXPECT_TRUE(slot.IsEmpty());
}

TEST(SlotEvents, RemoveItemClearsTheSlotThatHoldsIt) {
  Inventory board(3, 3, 1);
  const MergeItemPtr item = Item();
  board.Slots()[2]->SetItem(item);
  EXPECT_TRUE(board.RemoveItem(item));
  EXPECT_TRUE(board.Slots()[2]->IsEmpty());
  EXPECT_FALSE(board.RemoveItem(item));
  // Null must not match the empty slots.
  EXPECT_FALSE(board.RemoveItem(nullptr));
}

TEST(BoardSize, GrowingAddsActiveEmptySlotsAndShrinkingHandsBackTheItems) {
  Inventory board(4, 2, 1);
  board.GrowBy(2);
  ASSERT_EQ(board.Size(), 6);
  EXPECT_TRUE(board.Slots()[5]->IsAvailable());
  EXPECT_EQ(board.GetSlotPosition(*board.Slots()[5]), platform::Vector2Int(1, 2));

  const MergeItemPtr kept = Item("kept");
  const MergeItemPtr inFour = Item("four");
  const MergeItemPtr inFive = Item("five");
  board.Slots()[1]->SetItem(kept);
  board.Slots()[4]->SetItem(inFour);
  board.Slots()[5]->SetItem(inFive);
  // This shared pointer keeps the slot alive after the board drops it, so its detached state can
  // be checked.
  const InventorySlotPtr removedSlot = board.Slots()[4];

  // Slots 3, 4 and 5 go. Slot 3 was empty and adds nothing to the result, and the other items come
  // back in slot order.
  const std::vector<MergeItemPtr> displaced = board.ShrinkBy(3);
  EXPECT_EQ(board.Size(), 3);
  EXPECT_EQ(displaced, (std::vector<MergeItemPtr>{inFour, inFive}));
  EXPECT_EQ(removedSlot->Index(), -1);
  EXPECT_TRUE(removedSlot->IsEmpty());
  EXPECT_EQ(board.Slots()[1]->Item(), kept);

  // A negative amount changes nothing.
  EXPECT_TRUE(board.ShrinkBy(-1).empty());
  EXPECT_EQ(board.ShrinkBy(10), (std::vector<MergeItemPtr>{kept}));  // up to n: all that is left
  EXPECT_EQ(board.Size(), 0);
}

}  // namespace
}  // namespace hollin
