// Items that change by themselves on the booted board: the automatic triggers on the fake clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_board/triggers/run_auto_processors_command.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "platform/engine/time.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

class BoardTriggers : public testing::BoardFixture {
 protected:
  MergeItemAutoTriggerService& Triggers() const { return MergeItemAutoTriggerService::Get(); }
  std::shared_ptr<MergeGrid> Grid() const { return Board().Grid(); }
  // Seconds from now until the item's trigger; negative without one.
  double DueIn(const MergeItemPtr& item) const {
    const double at = Triggers().TriggerTimeOf(*item);
    return at < 0 ? -1 : at - platform::Time::realtimeSinceStartup;
  }
};

TEST_F(BoardTriggers, TheEarliestTimeWinsAndEveryWaitGetsATenthMore) {
  BootToBoard();
  // A wood has nothing automatic: each trigger only finds it again a second later.
  const MergeItemPtr wood = SlotAt(7)->Item();
  Triggers().RegisterTrigger(wood, Grid(), 5);
  EXPECT_NEAR(DueIn(wood), 5, 1e-3);
  Triggers().RegisterTrigger(wood, Grid(), 10);
  EXPECT_NEAR(DueIn(wood), 5, 1e-3) << "an earlier pending trigger stays";
  Triggers().RegisterTrigger(wood, Grid(), 2);
  EXPECT_NEAR(DueIn(wood), 2, 1e-3) << "an earlier new one replaces it";
  Triggers().RegisterTrigger(wood, Grid(), -3);
  EXPECT_NEAR(DueIn(wood), 0, 1e-3) << "a negative delay counts as none";

  Step(5, 0.018);
  EXPECT_NEAR(DueIn(wood), -0.09, 1e-3) << "due, and still waiting its tenth of a second";
  Step(2, 0.018);
  EXPECT_NEAR(DueIn(wood), 1, 0.02) << "fired after 0.1 s and asked again a second later";
}

TEST_F(BoardTriggers, TheDraggedItemAndItemsOffTheBoardAreLeftAlone) {
  BootToBoard();
  const MergeItemPtr wood = SlotAt(7)->Item();
  Triggers().ClearAllScheduledTriggers();
  Board().SetDraggedItem(wood);
  RunAutoProcessorsCommand(wood, Grid()).Execute();
  EXPECT_LT(Triggers().TriggerTimeOf(*wood), 0) << "not looked at again";
  Board().SetDraggedItem(nullptr);

  // A trigger of an item that left the board does nothing and is not renewed.
  Triggers().RegisterTrigger(wood, Grid(), 0);
  SlotAt(7)->Clear();
  Step(10);
  EXPECT_LT(Triggers().TriggerTimeOf(*wood), 0);
  EXPECT_EQ(Triggers().ScheduledCount(), 0u);
}

TEST_F(BoardTriggers, ABubbleWaitsOutATutorialAndThenBursts) {
  BootToBoard();
  InstallTutorial();
  tutorial.running = true;
  const MergeItemPtr bubble = PutInBubble(40, "wood_1", -1);
  Triggers().RegisterTrigger(bubble, Grid(), 0);
  Step(3, 1.0);
  EXPECT_TRUE(bubble->HasComponent<BubbleComponent>()) << "retried every second while the tutorial runs";
  EXPECT_GT(DueIn(bubble), 0);
  tutorial.running = false;
  Step(2, 1.0);
  EXPECT_EQ(At(40), "coin_0");
}

TEST_F(BoardTriggers, AResumeFiresWhatCameDueAndAClearCancelsEverything) {
  BootToBoard();
  Triggers().ClearAllScheduledTriggers();
  const MergeItemPtr early = SlotAt(7)->Item();
  const MergeItemPtr late = SlotAt(8)->Item();
  Triggers().RegisterTrigger(early, Grid(), 5);
  Triggers().RegisterTrigger(late, Grid(), 50);
  Triggers().OnApplicationPause(true);
  // Ten seconds pass with the game in the background, without a frame.
  clock().AdvanceSeconds(10);
  platform::Time::realtimeSinceStartup += 10;
  Triggers().OnApplicationPause(false);
  EXPECT_NEAR(DueIn(early), 1, 1e-3) << "fired at once, and looked at again a second later";
  EXPECT_NEAR(DueIn(late), 40, 1e-3);
  Step(10, 1.0);
  EXPECT_NEAR(DueIn(late), 30, 0.5) << "its new wait counts the rest";

  Triggers().ClearAllScheduledTriggers();
  EXPECT_EQ(Triggers().ScheduledCount(), 0u);
  Step(45, 1.0);
  EXPECT_EQ(Triggers().ScheduledCount(), 0u) << "no cancelled wait fired";
}

TEST_F(BoardTriggers, TheFirstBoardChangesByItself) {
  BootToBoard();
  Main().GetMergeEngine().SeedRandom(3);
  // The bubble of slot 25 ran out before the start: it burst at the first draw.
  EXPECT_EQ(At(25), "coin_0");
  EXPECT_FALSE(SlotAt(25)->Item()->HasComponent<BubbleComponent>());
  // axe_2 spent its stored charge on the one free slot within its reach: slot 9, left empty for it.
  EXPECT_EQ(At(9), "coin_0");
  EXPECT_EQ(SlotAt(1)->Item()->GetComponent<AutoGeneratorComponent>()->cooldownData.activations, 1);
  // chest_1 unlocks by itself 60 s after the start, through its retried trigger.
  Step(58, 1.0);
  EXPECT_TRUE(SlotAt(13)->Item()->HasComponent<TimeLockComponent>());
  Step(4, 1.0);
  EXPECT_FALSE(SlotAt(13)->Item()->HasComponent<TimeLockComponent>());
  // Then it drops a coin there every 300 s whenever the slot is free.
  std::vector<double> drops;
  for (int drop = 0; drop < 3; ++drop) {
    Put(9, "");
    ASSERT_TRUE(RunUntil([this] { return At(9) == "coin_0"; }, 400, 1.0)) << drop;
    drops.push_back(platform::Time::realtimeSinceStartup);
  }
  EXPECT_NEAR(drops[2] - drops[1], 300, 2);
}

}  // namespace
}  // namespace hollin
