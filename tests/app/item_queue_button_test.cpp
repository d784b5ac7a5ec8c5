// The item queue button over the booted board: what it shows for the queue of the board on screen, its
// two display states and its tap.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "merge_engine/serialization/initial_inventory_layout.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/app/board_controls_fixture.h"

namespace hollin {
namespace {

using ItemQueueButton = testing::BoardControlsFixture;

// The cases form one sequence on a single board: each starts from the queue, the slots and the
// grid that the previous one left, so their order matters. The queued counts run 1, 2, 2, 2, 2, 1,
// 1, 0, 0.
TEST_F(ItemQueueButton, FollowsTheQueueOfTheBoardOnScreen) {
  BootWithControls();
  ItemQueue& queue = Main().GetItemQueue();
  ASSERT_EQ(queue.Count(), 0);
  ASSERT_FALSE(QueueView().IsDisplayed());
  // Discards what was raised during the boot, so the first case sees only its own events.
  TakeTrace();

  // Returns an action instead of adding at once, because the table is built before any case runs.
  auto add = [&](const char* templateId) {
    return [&queue, templateId] { queue.Add(MergeItemService::Get().Create(templateId)); };
  };
  auto tap = [this] { Tap(QueueButtonCentre()); };
  auto fillBoard = [this] {
    for (const InventorySlotPtr& slot : Main().GetInventory().GetAllAvailableSlots()) {
      slot->SetItem(MergeItemService::Get().Create("wood_3"));
    }
    Board().Refresh();
  };
  // A failed assertion here leaves only the lambda. The case's own checks still run afterwards.
  auto switchBoards = [this] {
    Board().OnExtraInventoryButtonClick();
    ASSERT_TRUE(RunUntil([this] { return !Board().IsSwitchingGrids(); }, 120));
  };
  auto freeOneSlot = [this] {
    SlotAt(9)->Clear();
    Board().Refresh();
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    // The events the action must raise, in order. An empty list means that nothing may be raised.
    std::vector<std::string> trace;
    bool displayed;
    // The head's picture; empty when hidden.
    const char* sprite;
    // The counter's text; empty when hidden.
    const char* counter;
    // Counts the main board's queue even while the stash is on screen, which is why the stash case
    // hides the button and still expects 2.
    int queued;
  };
  const std::vector<Case> cases = {
      {"one item shows the button without a counter", add("wood_0"), {"show"}, true, "wood_0", "", 1},
      {"a second item shows the counter, an add never nudges", add("wood_1"), {}, true, "wood_0", "2", 2},
      {"the stash on screen shows its own empty queue", switchBoards, {"hide"}, false, "", "", 2},
      {"back on the main board its queue shows and nudges",
       switchBoards,
       {"show", "nudge"},
       true,
       "wood_0",
       "2",
       2},
      {"asking for the shown state again raises nothing",
       [this] { UpdateQueueView(true); },
       {},
       true,
       "wood_0",
       "2",
       2},
      {"a tap takes the head and nudges while items remain", tap, {"nudge"}, true, "wood_1", "", 1},
      {"a tap on a full board plays the error and keeps the queue",
       [&] {
         // Each available slot is filled before the tap, so the head has nowhere to go and must
         // stay queued.
         fillBoard();
         tap();
       },
       {"error"},
       true,
       "wood_1",
       "",
       1},
      {"the last item leaves and the button hides",
       [&] {
         // The board is still full from the previous case. Clearing a slot first lets this tap
         // take the last item.
         freeOneSlot();
         tap();
       },
       {"hide"},
       false,
       "",
       "",
       0},
      {"a refresh while hidden raises nothing", [this] { UpdateQueueView(false); }, {}, false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    // The frames let the show or hide animation end, since the scale below must be exactly 1 or 0.
    Step(30);
    EXPECT_EQ(TakeTrace(), c.trace);
    EXPECT_EQ(QueueView().IsDisplayed(), c.displayed);
    EXPECT_EQ(QueueView().canvasGroup->interactable, c.displayed);
    EXPECT_EQ(QueueView().displayAnimationRoot->localScale().x, c.displayed ? 1.0f : 0.0f);
    // Picture and counter are read only while their containers are active. A hidden one counts as
    // empty text, whatever it last held.
    const bool pictured = QueueView().activeItemContainer->activeSelf();
    EXPECT_EQ(pictured ? QueueView().image->sprite() : std::string(), c.sprite);
    const bool counted = QueueView().counterContainer->activeSelf();
    EXPECT_EQ(counted ? QueueView().counterLabel->text() : std::string(), c.counter);
    EXPECT_EQ(queue.Count(), c.queued);
  }
}

TEST_F(ItemQueueButton, ATapFliesTheHeadFromTheButtonIntoAFreeSlot) {
  BootWithControls();
  // The pointer is kept because the slot is later found by this very item, not by its template.
  const MergeItemPtr first = MergeItemService::Get().Create("wood_0");
  Main().GetItemQueue().Add(first);
  Main().GetItemQueue().Add(MergeItemService::Get().Create("wood_1"));
  Step(30);
  // Drops the sounds made so far, so the whoosh found below belongs to the tap.
  TakeSounds();

  Tap(QueueButtonCentre());
  // The slot owns the item right after the tap, while its picture is still on the way. No frame is
  // stepped before the positions are read.
  const InventorySlotPtr slot = Main().GetInventory().GetItemSlot(first);
  ASSERT_NE(slot, nullptr);
  MergeSlotView& view = *Board().GetSlotViewForSlot(slot);
  // On its way from the button.
  const platform::Vector3 start = QueueView().ItemPosition();
  const platform::Vector3 flying = view.ItemRoot()->position();
  // Comparing the two distances avoids a fixed start point: a picture that began in the slot would
  // be nearer to the slot than to the button.
  const float fromButton = (flying - start).magnitude();
  const float fromSlot = (flying - view.Position()).magnitude();
  EXPECT_LT(fromButton, fromSlot);
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "tile_spawn_whoosh"), sounds.end());
  Step(90);
  EXPECT_NEAR(view.ItemRoot()->position().x, view.Position().x, 0.5);
  EXPECT_NEAR(view.ItemRoot()->position().y, view.Position().y, 0.5);
  EXPECT_EQ(Main().GetItemQueue().Peek()->TemplateId(), "wood_1");
}

// The data folder a person opens with `scripts/play --data DIR` to see the button: the full board of
// the content and two wood_0 waiting. Kept in $HOLLIN_QUEUE_DATA_DIR when that is set.
TEST_F(ItemQueueButton, ASavedQueueOnAFullBoardShowsItsCountAfterARestart) {
  BootWithControls();
  SerializableInventory full =
      InitialInventoryLayout::LoadInventoryFromFile("data/InventoryTemplates/main_full");
  const std::unique_ptr<Inventory> layout =
      InventorySerialization::Unpack(&full, MergeItemService::Get().ItemFactory());
  // The items are copied by index, so both boards need the same number of slots. Stopping here
  // keeps the loop within range.
  ASSERT_EQ(layout->Slots().size(), Main().GetInventory().Slots().size());
  for (std::size_t i = 0; i < layout->Slots().size(); ++i)
    SlotAt(static_cast<int>(i))->SetItem(layout->Slots()[i]->Item());
  Main().GetItemQueue().Add(MergeItemService::Get().Create("wood_0"));
  Main().GetItemQueue().Add(MergeItemService::Get().Create("wood_0"));
  Board().Refresh();
  Step(2);
  Restart();
  // The restart builds the board anew, so the controls must be looked up again before they are
  // used.
  FindControls();
  ASSERT_EQ(Main().GetItemQueue().Count(), 2);
  // With no free slot the two items have to wait in the queue, which gives the button its count of
  // 2.
  EXPECT_FALSE(Main().GetInventory().HasAvailableSlot());
  Step(30);
  EXPECT_TRUE(QueueView().IsDisplayed());
  EXPECT_EQ(QueueView().image->sprite(), "wood_0");
  EXPECT_EQ(QueueView().counterLabel->text(), "2");
  EXPECT_TRUE(QueueView().counterContainer->activeSelf());
  if (const char* keep = std::getenv("HOLLIN_QUEUE_DATA_DIR")) {
    // The state is written out before the copy, so the kept folder holds the board as it stands
    // now. Files already there are overwritten.
    ASSERT_TRUE(GameDataService::Get().Serialize(false));
    std::filesystem::create_directories(keep);
    std::filesystem::copy(
        dataDir(), keep,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace hollin
