// The reward collect screen in the booted game with the real content: one reward per tap, the pause
// that swallows a second tap, the callbacks around the hide, what each kind of reward grants and shows,
// the container kept or replaced by its template, and the queue of an empty or a board-less grant.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "economy/rewards/reward_container_view.h"
#include "economy/rewards/reward_scene_controller.h"
#include "economy/rewards/reward_view_config.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

// Drives the reward screen of the booted game through its own buttons and reads back what the
// container shows, what the balances hold and which callbacks ran. Grant opens the screen and
// steps frames until it can be tapped; Collect taps and steps over the pause that follows; the
// static readers then describe the reward now in front. The callbacks passed by Grant append to
// `calls`, so their order can be compared as well as their number. Balances and queues belong to
// the running game, so tests read them before a grant and compare the difference.
class RewardScreen : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    BootToBoard();
  }

  static RewardSceneController& Screen() { return *RewardSceneController::Get(); }
  // Looked up afresh on every use, because a grant may replace the container; a reference kept
  // across grants could point at a destroyed one.
  static RewardContainerView& Container() { return *Screen().Container(); }
  static std::string Left() { return Container().contentInfoLabel->text(); }
  static std::string Shown() {
    // Joins picture and amount into one string, such as "wood_1 x3", so that one comparison covers
    // both. A hidden view answers "hidden" without its image or label being read.
    RewardItemView& item = *Container().itemView;
    return item.IsShown() ? item.image->sprite() + " " + item.amountLabel->text() : "hidden";
  }
  static int Balance(const char* id) { return CurrencyService::Get().GetBalance(id); }
  static const MergeItemConfig* Item(const char* id) {
    return &ConfigService::Get().Load<MergeItemConfig>(id);
  }
  static const RewardViewConfig& ViewConfig(const char* name) {
    return ConfigService::Get().Load<RewardViewConfig>(name);
  }

  void Grant(std::vector<RewardScreenObject> rewards) {
    // Both callbacks capture the fixture, so they write to `calls` of the running test only.
    Screen().GrantRewards(
        "Well done", RewardObjectQueue(rewards), [this] { calls.push_back("before"); },
        [this] { calls.push_back("after"); });
    // Twenty frames are enough for the fade-in to complete, so a test can tap straight after this
    // returns.
    Step(20);
  }
  // A tap on the collect button, then the pause before the next reward.
  void Collect(int frames = 30) {
    Container().collectButton->onClick.Invoke();
    // At sixty frames a second the default 30 frames are half a second, past the 400 ms pause.
    // Passing 2 stops inside the pause, right after the tap's effects.
    Step(frames);
  }
  static int FlyingPictures() {
    int flying = 0;
    // Views that exist but are not active add nothing, so this counts the pictures in flight at
    // this moment.
    for (auto* view : platform::Object::FindObjectsOfType<SpriteUiDooberingEntityView>())
      flying += view->gameObject().activeInHierarchy() ? 1 : 0;
    return flying;
  }

  std::vector<std::string> calls;
};

TEST_F(RewardScreen, EachTapGrantsOneRewardAndTheLastCallsBackAroundTheHide) {
  const int coins = Balance("SoftCurrency");
  int intros = 0;
  // Kept in a variable because the same handler is needed again to remove it; it refers to the
  // local `intros`, so it must be gone before the test returns.
  const auto intro = platform::Event<>::Handler::FromLambda([&intros] { ++intros; });
  // Added before the grant, as the fade-in already completes during the frames that Grant steps.
  Screen().OnIntroPlayed.Add(intro);
  Grant({RewardScreenObject(10, 0, "test"), RewardScreenObject(20, 0, "test"),
         RewardScreenObject(30, 0, "test")});
  Screen().OnIntroPlayed.Remove(intro);
  ASSERT_TRUE(Screen().IsOpen());
  EXPECT_EQ(intros, 1) << "once the fade-in completed";
  EXPECT_EQ(Container().titleLabel->text(), "Well done");
  EXPECT_EQ(Left(), "3 left");
  Collect();
  EXPECT_EQ(Left(), "2 left");
  Collect();
  EXPECT_EQ(Left(), "1 left");
  // The last tap is made without Collect, so no frame passes and the state between the two
  // callbacks can be seen.
  Container().collectButton->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"before"}) << "called before the hide";
  EXPECT_TRUE(Screen().IsOpen());
  Step(1);
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  Step(20);
  EXPECT_FALSE(Screen().IsOpen());
  // All three rewards have been paid by now: 10 + 20 + 30 = 60.
  EXPECT_EQ(Balance("SoftCurrency"), coins + 60);
}

TEST_F(RewardScreen, ATapDuringThePauseGrantsNothingWhicheverButtonItHits) {
  const int coins = Balance("SoftCurrency");
  Grant({RewardScreenObject(10, 0, "test"), RewardScreenObject(20, 0, "test"),
         RewardScreenObject(30, 0, "test")});
  Container().collectButton->onClick.Invoke();
  Step(2);
  Container().collectButton->onClick.Invoke();
  Screen().View()->backgroundButton->onClick.Invoke();
  // Only the first tap paid. Had either later one counted, the 20 of the second reward would be in
  // the balance too.
  EXPECT_EQ(Balance("SoftCurrency"), coins + 10);
  EXPECT_EQ(Shown(), "hidden") << "nothing shows during the pause";
  EXPECT_FALSE(Container().collectButton->interactable());
  // 400 ms of real time, then the next reward is collectable again, from the background too.
  Step(18);
  EXPECT_EQ(Shown(), "hidden") << "a third of a second in";
  // 2 + 18 + 10 frames make 30, or 500 ms, so the pause has ended; the check above came at 20
  // frames, about 333 ms.
  Step(10);
  EXPECT_EQ(Left(), "2 left");
  EXPECT_TRUE(Container().collectButton->interactable());
  Screen().View()->backgroundButton->onClick.Invoke();
  Step(1);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 30);
}

TEST_F(RewardScreen, WhatEachKindOfRewardShowsAndGrants) {
  const int coins = Balance("SoftCurrency");
  const int gems = Balance("HardCurrency");
  const std::string gemIcon = CurrencyService::Get().GetIcon("HardCurrency").name;
  const std::string coinIcon = CurrencyService::Get().GetIcon("SoftCurrency").name;
  // Four kinds in one queue: both currencies at once, a bare picture with a count, a currency
  // given by its id, and a reward with nothing in it.
  Grant({RewardScreenObject(15, 7, "test"), RewardScreenObject(platform::SpriteReference{"reward_video"}, 3),
         RewardScreenObject(std::string("SoftCurrency"), 4, "test"), RewardScreenObject(0, 0, "test")});
  EXPECT_EQ(Shown(), gemIcon + " x7") << "soft and hard: the hard one shows";
  Collect();
  EXPECT_EQ(Balance("SoftCurrency"), coins + 15);
  EXPECT_EQ(Balance("HardCurrency"), gems + 7);
  EXPECT_EQ(Shown(), "reward_video x3");
  Collect();
  EXPECT_EQ(Balance("SoftCurrency"), coins + 15) << "a generic reward is only shown";
  EXPECT_EQ(Shown(), coinIcon + " x4");
  Collect();
  EXPECT_EQ(Balance("SoftCurrency"), coins + 19);
  // The tap before hid the view and the empty reward does not show it again, yet it still counts
  // as one left: 4 rewards less 3 taps.
  EXPECT_EQ(Shown(), "hidden") << "an empty reward leaves the view as the tap left it";
  EXPECT_EQ(Left(), "1 left");
}

TEST_F(RewardScreen, ItemsGoToTheNamedBoardsQueueAndFlyEvenWithoutTheBoard) {
  const int queued = Main().GetItemQueue().Count();
  Grant({RewardScreenObject(Item("wood_1"), 3, "main"), RewardScreenObject(Item("wood_2"), 2, "nowhere")});
  EXPECT_EQ(Shown(), "wood_1 x3");
  Collect(2);
  // Asserted rather than expected, because the loop below indexes the queue up to `queued + 2`.
  ASSERT_EQ(Main().GetItemQueue().Count(), queued + 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Main().GetItemQueue().Queue()[static_cast<std::size_t>(queued + i)]->TemplateId(), "wood_1");
  EXPECT_GT(FlyingPictures(), 0);
  // Over three seconds pass, which ends the pause and gives the first reward's pictures time to
  // land before those of the second are counted.
  Step(200);
  // Cleared here so that the error searched for below can only come from the second reward.
  ClearLogs();
  Collect(2);
  EXPECT_EQ(Main().GetItemQueue().Count(), queued + 3);
  bool logged = false;
  for (const std::string& error : loggedErrors())
    logged = logged || error.find("Can't find merge grid with name nowhere!") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_GT(FlyingPictures(), 0) << "the pictures fly all the same";
}

TEST_F(RewardScreen, TheContainerStaysForItsTemplateAndIsReplacedForAnother) {
  const auto grantOne = [this](const RewardViewConfig* config) {
    RewardObjectQueue queue(std::vector<RewardScreenObject>{RewardScreenObject(1, 0, "test")});
    if (config != nullptr)
      Screen().GrantRewards(*config, "t", std::move(queue), nullptr, nullptr);
    else
      Screen().GrantRewards("t", std::move(queue), nullptr, nullptr);
    Step(20);
    // Read while the reward is still on screen, before the tap closes it; callers then compare the
    // pointer or read the name of the container that served this grant.
    RewardContainerView* container = Screen().Container();
    Collect(40);
    return container;
  };
  RewardContainerView* own = Screen().View()->rewardContainerView.get();
  RewardContainerView* first = grantOne(nullptr);
  EXPECT_NE(first, own) << "the first grant makes its container from the template";
  EXPECT_EQ(first->gameObject().name(), "RewardContainerDefault");
  EXPECT_EQ(grantOne(nullptr), first);
  RewardContainerView* bank = grantOne(&ViewConfig("PiggyBankRewardViewConfig"));
  EXPECT_EQ(bank->gameObject().name(), "RewardContainerPiggyBank");
  EXPECT_EQ(grantOne(&ViewConfig("PiggyBankRewardViewConfig")), bank);
  RewardContainerView* again = grantOne(nullptr);
  // Compared by name, not with `first`: that container was replaced by the piggy bank's, so its
  // old address says nothing about this one.
  EXPECT_EQ(again->gameObject().name(), "RewardContainerDefault");
  Step(2);
  EXPECT_EQ(platform::Object::FindObjectsOfType<RewardContainerView>(true).size(), 1U)
      << "each replaced container is destroyed";
}

TEST_F(RewardScreen, TheBackButtonLeavesTheScreenOpen) {
  const int coins = Balance("SoftCurrency");
  Grant({RewardScreenObject(10, 0, "test")});
  Hook<IGameUIService>::Get().DismissOpenPopup(true);
  Step(20);
  EXPECT_TRUE(Screen().IsOpen());
  EXPECT_EQ(Balance("SoftCurrency"), coins);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RewardScreen, AnEmptyQueueIsLoggedAndCallsBackAtOnceWithoutShowing) {
  ClearLogs();
  // Called directly instead of through Grant, which steps 20 frames; the next check thus proves
  // that both callbacks ran inside the call itself.
  Screen().GrantRewards(
      "t", RewardObjectQueue(), [this] { calls.push_back("before"); }, [this] { calls.push_back("after"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  Step(20);
  EXPECT_FALSE(Screen().IsOpen());
  ASSERT_FALSE(loggedErrors().empty());
  EXPECT_NE(loggedErrors().back().find("empty reward queue"), std::string::npos);
}

}  // namespace
}  // namespace hollin
