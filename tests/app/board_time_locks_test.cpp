// Starting and skipping time locks and recharging generators on the booted board, paid with gems or a
// rewarded video.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/currency/currency_service.h"
#include "merge_board/time_locks/time_lock_commands.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "messaging/i_statistics_hook.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "tests/app/tracked_events.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Videos that end as the test says.
struct VideosDouble final : IRewardedVideoAvailabilityHook {
  enum class Ending { Completed, Skipped, Failed, Faulted, Cancelled };
  Ending ending = Ending::Completed;
  std::vector<std::string> shown;
  std::vector<RewardedVideoStatus> failPopups;
  // Availability is the same for any placement, so a test steers the outcome through `ending`
  // alone.
  AdAvailability GetRewardedAvailability(const std::string& /*placement*/) const override {
    return AdAvailability::Available;
  }
  // The placement is recorded before the ending is looked at, so `shown` also counts videos that
  // were skipped, failed, faulted or cancelled. The returned task is already finished; the
  // caller's continuation still needs the test to step the board.
  platform::async::Task<AdShowResult> ShowRewarded(const std::string& placement) override {
    shown.push_back(placement);
    switch (ending) {
      case Ending::Completed:
        return platform::async::Task<AdShowResult>::FromResult({placement, RewardedVideoStatus::Completed});
      case Ending::Skipped:
        return platform::async::Task<AdShowResult>::FromResult({placement, RewardedVideoStatus::Skipped});
      case Ending::Failed:
        return platform::async::Task<AdShowResult>::FromResult({placement, RewardedVideoStatus::Failed});
      case Ending::Faulted:
        // The exception travels inside the task instead of being thrown by this call, so it
        // reaches the code that awaits the result.
        return platform::async::Task<AdShowResult>::FromException(
            std::make_exception_ptr(std::runtime_error("the ads SDK broke")));
      case Ending::Cancelled:
        return platform::async::Task<AdShowResult>::Canceled();
    }
    // The switch covers the five endings; this return only gives the function a value on the path
    // after it.
    return {};
  }
  // Only the status is kept. `onClose` is never called, so nothing that depends on the popup
  // closing runs in these tests.
  void ShowRewardedVideoFailPopup(RewardedVideoStatus result, std::function<void()> /*onClose*/) override {
    failPopups.push_back(result);
  }
};

// The doubles are members, and googletest builds a new fixture object for each test, so recorded
// events and videos start empty every time.
class BoardTimeLocks : public testing::BoardFixture {
 protected:
  // The hooks hold the addresses of this fixture's members, so they are released before the
  // members are destroyed. `videos` is released here even though only some tests install it.
  void TearDown() override {
    Hook<ITrackingHook>::ResetIf(&tracking);
    Hook<IRewardedVideoAvailabilityHook>::ResetIf(&videos);
    BoardFixture::TearDown();
  }
  // Tracking is hooked up after the boot, so what the boot itself sends is not in
  // `tracking.events`.
  void BootToLockedBoard() {
    BootToBoard();
    Hook<ITrackingHook>::Set(&tracking);
  }
  // Null means either an empty slot or an item without a lock. The slot is read afresh on each
  // call, so the result follows an item that was moved or replaced.
  TimeLockComponent* LockAt(int index) const {
    return SlotAt(index)->IsEmpty() ? nullptr : SlotAt(index)->Item()->GetComponent<TimeLockComponent>();
  }
  int Gems() const { return CurrencyService::Get().GetBalance("HardCurrency"); }

  testing::TrackedEvents tracking{{"unlockstarted", "skiptimelock"}};
  VideosDouble videos;
};

TEST_F(BoardTimeLocks, OneManualUnlockAtATimeWhereverItRuns) {
  BootToLockedBoard();
  // chest_1 unlocks by itself from the start; that does not count.
  ASSERT_TRUE(LockAt(13)->isUnlocking);
  EXPECT_FALSE(IsManualUnlockRunning());
  Board().StartTimeLock(SlotAt(6)->Item());
  Step(2);
  ASSERT_TRUE(LockAt(6)->isUnlocking);
  EXPECT_EQ(LockAt(6)->SecondsLeft(), 120);
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"unlockstarted itemid=chest_0"}));

  // A second chest of the same kind, with a lock that has not been started, so the only thing that
  // can refuse its start is the unlock already running in slot 6.
  const MergeItemPtr second = Put(40, "chest_0");
  second->AddComponent<TimeLockComponent>();
  Board().StartTimeLock(second);
  Step(2);
  EXPECT_FALSE(LockAt(40)->isUnlocking);

  // The running one moves to the stash: it still blocks a start on the main board.
  const MergeItemPtr running = SlotAt(6)->Item();
  // `running` keeps the item while the slot lets go of it; clearing first means the chest is never
  // in both grids at once.
  SlotAt(6)->Clear();
  InventoryService::Get().GetMergeGrid("extra_inventory")->GetInventory().Slots()[0]->SetItem(running);
  Board().StartTimeLock(second);
  Step(2);
  EXPECT_FALSE(LockAt(40)->isUnlocking);
  // Still the single event of the first start: the two refused starts track nothing.
  EXPECT_EQ(tracking.events.size(), 1u);
}

TEST_F(BoardTimeLocks, AGemSkipPaysTheCostAndTracksTheSkip) {
  BootToLockedBoard();
  Board().StartTimeLock(SlotAt(6)->Item());
  Step(2);
  // Drops the "unlockstarted" event of the setup, so the exact comparison below sees the skip
  // alone.
  tracking.events.clear();
  const int before = Gems();
  Board().SkipTimeLockWithCurrency(SlotAt(6)->Item());
  Step(3);
  EXPECT_EQ(LockAt(6), nullptr);
  // The 120 s left on the lock cost one gem, the same amount the event reports as spent.
  EXPECT_EQ(Gems(), before - 1);
  EXPECT_EQ(tracking.events,
            (std::vector<std::string>{"skiptimelock amountspent=1 itemid=chest_0 purchasemode=app "
                                      "currencytype=hardcurrency remainingtime=120 watched_ad=0"}));
}

TEST_F(BoardTimeLocks, GemsPaidForALockThatEndedMeanwhileComeBack) {
  BootToLockedBoard();
  // Added before `before` is read, so the 60 gems are affordable and the top-up does not show in
  // the final comparison.
  CurrencyService::Get().Add("HardCurrency", 100, "test");
  // Five hours cost 60 gems, enough to ask for the player's confirmation first.
  LockAt(6)->StartUnlocking(ModuleUtilities::NowUnixMilliseconds(), 5 * 3600);
  // The lock was started on the component directly and not through the board, so no
  // "unlockstarted" event is recorded and the list can be expected empty at the end.
  const int before = Gems();
  Board().SkipTimeLockWithCurrency(SlotAt(6)->Item());
  Step(2);
  const PopupsSceneController* popups = PopupsSceneController::Get();
  ASSERT_NE(popups->PopupConfig(), nullptr);
  // The lock disappears while the confirmation is still open, so the skip finds nothing to do once
  // the player agrees.
  SlotAt(6)->Item()->RemoveComponent<TimeLockComponent>();
  // The action is copied out of the popup's configuration and called by hand, which stands for
  // pressing the first button and the popup closing.
  auto confirm = popups->PopupConfig()->buttonConfigs[0].postCloseAction;
  ASSERT_TRUE(confirm);
  confirm();
  Step(3);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(tracking.events.empty()) << "nothing was skipped";
}

TEST_F(BoardTimeLocks, AVideoSkipsOnlyWhenItCompletes) {
  BootToLockedBoard();
  Hook<IRewardedVideoAvailabilityHook>::Set(&videos);
  Board().StartTimeLock(SlotAt(6)->Item());
  Step(2);
  tracking.events.clear();
  using Ending = VideosDouble::Ending;
  // One lock serves the whole loop, because none of these endings may remove it. The ending is
  // printed as its number when a check fails, 0 being Completed.
  for (Ending ending : {Ending::Skipped, Ending::Failed, Ending::Faulted, Ending::Cancelled}) {
    videos.ending = ending;
    Board().SkipTimeLockWithRewardedVideo(SlotAt(6)->Item());
    Step(3);
    EXPECT_NE(LockAt(6), nullptr) << static_cast<int>(ending);
  }
  // Two popups for four attempts: a faulted or cancelled video leaves the lock in place without
  // showing one.
  EXPECT_EQ(videos.failPopups,
            (std::vector<RewardedVideoStatus>{RewardedVideoStatus::Skipped, RewardedVideoStatus::Failed}));
  const int before = Gems();
  videos.ending = Ending::Completed;
  Board().SkipTimeLockWithRewardedVideo(SlotAt(6)->Item());
  Step(3);
  EXPECT_EQ(LockAt(6), nullptr);
  EXPECT_EQ(Gems(), before);
  // Four attempts without success plus the completed one make five. The call at the end of the
  // test comes after this check and is not counted here.
  EXPECT_EQ(videos.shown, std::vector<std::string>(5, "SkipTimeLock"));
  ASSERT_EQ(tracking.events.size(), 1u);
  // `rfind` with position 0 tests for a prefix. The event carries an amount of 1 although the gem
  // balance did not move; `watched_ad=1` tells the two payments apart.
  EXPECT_EQ(tracking.events[0].rfind("skiptimelock amountspent=1 itemid=chest_0", 0), 0u)
      << tracking.events[0];
  EXPECT_NE(tracking.events[0].find("watched_ad=1"), std::string::npos);

  // A video that finds nothing to skip does nothing.
  Board().SkipTimeLockWithRewardedVideo(SlotAt(6)->Item());
  Step(3);
  EXPECT_EQ(tracking.events.size(), 1u);
}

TEST_F(BoardTimeLocks, ASkipOfAnEmptySlotOrAnUnlockedItemChangesNothing) {
  BootToLockedBoard();
  // Slot 40 is empty and slot 7 holds an item without a lock. The command is run directly, without
  // a payment, so that `Changed()` can be read from it.
  for (int index : {40, 7}) {
    SkipTimeLockCommand skip(SlotAt(index), false);
    skip.Execute();
    EXPECT_FALSE(skip.Changed()) << index;
  }
  EXPECT_TRUE(tracking.events.empty());
}

TEST_F(BoardTimeLocks, DuringATutorialASkipIsFreeAndStillTracked) {
  BootToLockedBoard();
  InstallTutorial();
  tutorial.running = true;
  const int before = Gems();
  // Slot 13 holds the chest that unlocks by itself, so this also shows that such a lock can be
  // skipped without a manual start.
  Board().SkipTimeLockWithCurrency(SlotAt(13)->Item());
  Step(3);
  EXPECT_EQ(LockAt(13), nullptr);
  EXPECT_EQ(Gems(), before);
  ASSERT_EQ(tracking.events.size(), 1u);
  EXPECT_EQ(tracking.events[0].rfind("skiptimelock amountspent=0 itemid=chest_1", 0), 0u)
      << tracking.events[0];
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

// Each increment becomes one string of key and amount, such as "autogeneratorCooldownsSkipped+1",
// so a single comparison checks the key, the amount and the number of calls.
struct CountersDouble final : IStatisticsHook {
  std::vector<std::string> counted;
  void Increment(std::string_view key, int amount) override {
    counted.push_back(std::string(key) + "+" + std::to_string(amount));
  }
};

class BoardRecharge : public testing::BoardFixture {
 protected:
  void TearDown() override {
    Hook<ITrackingHook>::ResetIf(&tracking);
    Hook<IStatisticsHook>::ResetIf(&counters);
    Hook<IRewardedVideoAvailabilityHook>::ResetIf(&videos);
    BoardFixture::TearDown();
  }
  // The booted board with axe_2 (slot 1) waiting the whole 300 s for its next coin.
  void BootToWaitingAxe() {
    BootToBoard();
    Hook<ITrackingHook>::Set(&tracking);
    Hook<IStatisticsHook>::Set(&counters);
    Hook<IRewardedVideoAvailabilityHook>::Set(&videos);
    // The axe's own trigger stays out of these payments.
    MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
    Hook<IBoardActionsHook>::Reset();
    StartAxeWait();
    ASSERT_EQ(WaitLeft(), 300);
  }
  // Asks the service on each call instead of keeping a value. Slot 1 must hold its item, since the
  // pointer is dereferenced unchecked.
  int64_t WaitLeft() const {
    return MergeItemService::Get().GetAutoGeneratorCooldownTime(*SlotAt(1)->Item()).secondsLeft;
  }
  int Gems() const { return CurrencyService::Get().GetBalance("HardCurrency"); }

  testing::TrackedEvents tracking{{"skipgeneratorcooldown"}};
  CountersDouble counters;
  VideosDouble videos;
};

TEST_F(BoardRecharge, GemsEndTheWaitAndTheSkipIsTrackedAndCounted) {
  BootToWaitingAxe();
  const int before = Gems();
  Board().RechargeGeneratorWithCurrency(SlotAt(1)->Item());
  Step(3);
  EXPECT_EQ(WaitLeft(), 0);
  EXPECT_EQ(Gems(), before - 1);
  EXPECT_EQ(tracking.events,
            (std::vector<std::string>{"skipgeneratorcooldown amountspent=1 itemid=axe_2 purchasemode=app "
                                      "currencytype=hardcurrency remainingtime=300 watched_ad=0"}));
  EXPECT_EQ(counters.counted, (std::vector<std::string>{"autogeneratorCooldownsSkipped+1"}));
}

TEST_F(BoardRecharge, AWaitOverByThenChangesNothingAndTheGemsComeBack) {
  BootToWaitingAxe();
  // The wait ends (counted in whole seconds) while the player confirms the spend.
  ASSERT_TRUE(RunUntil([this] { return WaitLeft() == 0; }, 400, 1.0));
  // Read only after the wait has reached 0, so a change of the balance during those 300 s cannot
  // disturb the comparison.
  const int before = Gems();
  Board().RechargeGeneratorWithCurrency(SlotAt(1)->Item());
  Step(3);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(tracking.events.empty());
  EXPECT_TRUE(counters.counted.empty());
}

TEST_F(BoardRecharge, AVideoEndsTheWaitOnlyWhenItCompletes) {
  BootToWaitingAxe();
  videos.ending = VideosDouble::Ending::Failed;
  Board().RechargeGeneratorWithRewardedVideo(SlotAt(1)->Item());
  Step(3);
  // The failed video leaves the full wait in place, which the completed one below then ends.
  EXPECT_EQ(WaitLeft(), 300);
  EXPECT_EQ(videos.failPopups, (std::vector<RewardedVideoStatus>{RewardedVideoStatus::Failed}));
  const int before = Gems();
  videos.ending = VideosDouble::Ending::Completed;
  Board().RechargeGeneratorWithRewardedVideo(SlotAt(1)->Item());
  Step(3);
  EXPECT_EQ(WaitLeft(), 0);
  EXPECT_EQ(Gems(), before);
  EXPECT_EQ(videos.shown, (std::vector<std::string>{"RefillGenerator", "RefillGenerator"}));
  ASSERT_EQ(tracking.events.size(), 1u);
  EXPECT_NE(tracking.events[0].find("watched_ad=1"), std::string::npos) << tracking.events[0];
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

class BoardBubbleActions : public testing::BoardFixture {
 protected:
  void TearDown() override {
    Hook<IItemPricingService>::ResetIf(&pricing);
    Hook<IRewardedVideoAvailabilityHook>::ResetIf(&videos);
    BoardFixture::TearDown();
  }
  // The hooks are set after the boot and point at the members, so a test can change `bubblePrice`
  // or `ending` later and the next call sees it.
  void BootWithPrices() {
    BootToBoard();
    Hook<IItemPricingService>::Set(&pricing);
    Hook<IRewardedVideoAvailabilityHook>::Set(&videos);
  }
  int Gems() const { return CurrencyService::Get().GetBalance("HardCurrency"); }

  testing::ItemPricingDouble pricing;
  VideosDouble videos;
};

TEST_F(BoardBubbleActions, GemsOpenTheBubbleAndAShortfallLeavesItsTimeOutRunning) {
  BootWithPrices();
  pricing.bubblePrice = 5;
  const MergeItemPtr bubbled = PutInBubble(40, "wood_1", 60);
  const int before = Gems();
  Board().PopBubbleForHc(bubbled);
  Step(5);
  EXPECT_FALSE(bubbled->HasComponent<BubbleComponent>());
  EXPECT_EQ(Gems(), before - 5);

  // More than the balance whatever the boot gave: with 20 gems before, 15 are left now and the
  // price is 120.
  pricing.bubblePrice = before + 100;
  const MergeItemPtr dear = PutInBubble(41, "wood_1", 60);
  Board().PopBubbleForHc(dear);
  Step(5);
  ASSERT_TRUE(dear->HasComponent<BubbleComponent>());
  // A refused payment must not leave the bubble marked as being opened by hand, and the balance
  // still shows only the first 5 gems gone.
  EXPECT_FALSE(dear->GetComponent<BubbleComponent>()->IsManuallyOpening());
  EXPECT_EQ(Gems(), before - 5);
}

TEST_F(BoardBubbleActions, AVideoAsksForThePlacementOfTheBubblesKind) {
  BootWithPrices();
  const MergeItemPtr bubbled = PutInBubble(40, "wood_1", 60);
  Board().PopBubbleForRewardedVideo(bubbled);
  Step(80);
  EXPECT_EQ(videos.shown, (std::vector<std::string>{"OpenItemBubble"}));
  EXPECT_FALSE(bubbled->HasComponent<BubbleComponent>());
}

}  // namespace
}  // namespace hollin
