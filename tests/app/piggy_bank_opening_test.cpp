// Opening the piggy bank in the booted game with the real content: the transition scene shows the bank
// as it is, nothing is granted before the tap and the opening's end, the reward collect screen then
// hands out the items and the gems, the scene unloads once that screen faded in, and the opening is
// tracked with the opened bank's values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/city_popup_tab_changed_signal.h"
#include "economy/currency/currency_service.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_notification_modules.h"
#include "economy/piggy_bank/piggy_bank_reward_ui.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_tracking_module.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/rewards/reward_container_view.h"
#include "economy/rewards/reward_scene_controller.h"
#include "economy/rewards/reward_transition_scene_controller.h"
#include "frame/configs/config_service.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "platform/anim/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/board_fixture.h"
#include "tests/app/tracked_events.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {
namespace {

// Boots the game to the board with the piggy bank perk on, writes the bank's record directly and
// drives an opening through taps and frame steps. An opening takes the items and gems from the
// record, shows them in the transition scene, passes them to the reward screen and ends in the
// main item queue and the gem balance. Tests read the bank's items and the starting counts before
// the tap, because the grant resets the record. The signal and notification tests skip the scenes
// and use the bank's event, the signal bus or the modules themselves.
class PiggyBankOpening : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Set before BootToBoard so that the boot already runs with the perk on.
    perks.piggyBank = true;
    BootToBoard();
    Hook<ITrackingHook>::Set(&tracked);
    // The config service hands the module out as const. The test keeps a mutable pointer to that
    // same module, because it has to switch it on here and off again in TearDown.
    tracking = &const_cast<PiggyBankTrackingModule&>(ConfigService::Get().Load<PiggyBankTrackingModule>());
    tracking->Activate();
  }
  void TearDown() override {
    // The module stops while the hook is still in place, and the hook goes before the fixture
    // does: it points at the member tracked, which dies with the fixture.
    tracking->Deactivate();
    Hook<ITrackingHook>::Reset();
    BoardFixture::TearDown();
  }

  static PiggyBankService& Bank() { return PiggyBankService::Get(); }
  // Gives tests the live record to write to. No service method runs on such a write, so a test
  // must set every field it depends on, such as AllFilledTimestamp, by hand.
  static PiggyBankData& Record() { return const_cast<PiggyBankData&>(Bank().Data()); }
  static int Gems() { return CurrencyService::Get().GetBalance("HardCurrency"); }
  // Null while the scene is not loaded, so a test may dereference it only between
  // OpenAndWaitForTheScene and the unload.
  static RewardTransitionSceneView* Transition() {
    RewardTransitionSceneController* scene = RewardTransitionSceneController::Get();
    return scene != nullptr ? scene->View() : nullptr;
  }
  static RewardSceneController& Rewards() { return *RewardSceneController::Get(); }

  // Three items earned, none seen on the tab yet, and 25 gems.
  void FillBank() {
    // One item takes 50 energy, so 150 makes three items.
    Record().EnergyCount = 150;
    Record().ClaimedEnergyCount = 0;
    Record().Gems = 25;
  }
  void OpenAndWaitForTheScene() {
    // False means the opening was not a purchase; the tracked event then reads openingmethod=key.
    Bank().Open(false);
    ASSERT_TRUE(
        RunUntil([] { return Transition() != nullptr && RewardTransitionSceneController::Get()->IsOpen(); }));
    Step(5);
  }

  testing::TrackedEvents tracked{{"piggybankopen", "piggybankview"}};
  PiggyBankTrackingModule* tracking = nullptr;
};

TEST_F(PiggyBankOpening, TheSceneShowsTheBankAndGrantsOnlyAfterTheTapAndTheOpeningsEnd) {
  FillBank();
  // Copied before the opening: the record is empty at the end, and these ids are still needed to
  // check the queue and the tracked event.
  const std::vector<std::string> items = Bank().Items();
  ASSERT_EQ(items.size(), 3U);
  OpenAndWaitForTheScene();
  PiggyBankView& view = *Transition()->piggyBankView;
  EXPECT_EQ(view.gemsLabel->text(), "25");
  ASSERT_EQ(view.Slots().size(), 4U) << "one slot per item the bank can hold";
  for (int i = 0; i < 4; ++i) {
    const PiggyBankRewardUI& slot = *view.Slots()[static_cast<std::size_t>(i)];
    EXPECT_EQ(slot.rewardImage->sprite(), "piggybank_reward_slot") << i;
    // With 0 energy claimed, the three earned slots (150 / 50) are still covered. The fourth has
    // nothing to reveal, so its cover stays transparent.
    EXPECT_EQ(slot.revealCanvasGroup->alpha, i < 3 ? 1.f : 0.f) << "earned, not yet revealed: " << i;
  }

  // Idling grants nothing, however long.
  Step(300);
  EXPECT_FALSE(Rewards().IsOpen());
  EXPECT_EQ(Record().EnergyCount, 150);
  EXPECT_EQ(Transition()->transitionAnimator->CurrentState(), "Idle");

  // Baselines taken before the tap, so the checks below measure what the opening added, whatever
  // the booted game already held.
  const int queued = Main().GetItemQueue().Count();
  const int gems = Gems();
  Transition()->backgroundButton->InvokeClick();
  Step(30);
  EXPECT_EQ(Transition()->transitionAnimator->CurrentState(), "Open");
  Transition()->backgroundButton->InvokeClick();
  EXPECT_FALSE(Rewards().IsOpen()) << "a second tap starts the opening over";
  ASSERT_TRUE(RunUntil([] { return RewardSceneController::Get()->IsOpen(); }, 200));
  EXPECT_EQ(Rewards().Container()->titleLabel->text(), "Your piggy bank");
  EXPECT_EQ(Rewards().Container()->gameObject().name(), "RewardContainerPiggyBank");
  // Three items and one entry for all the gems make four things to collect.
  EXPECT_EQ(Rewards().Container()->contentInfoLabel->text(), "4 left");
  ASSERT_TRUE(RunUntil([] { return RewardTransitionSceneController::Get() == nullptr; }, 120))
      << "the scene closes once the reward screen faded in";

  // One press per entry, with 30 steps after each before the next press. The 25 gems go in a
  // single press.
  for (int i = 0; i < 4; ++i) {
    Rewards().Container()->collectButton->onClick.Invoke();
    Step(30);
  }
  // Three and not four: the gems go to the currency balance, not to the queue.
  ASSERT_EQ(Main().GetItemQueue().Count(), queued + 3);
  // The items are appended behind what was queued before, in the order the bank listed them.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(Main().GetItemQueue().Queue()[static_cast<std::size_t>(queued) + i]->TemplateId(), items[i]);
  EXPECT_EQ(Gems(), gems + 25);
  EXPECT_EQ(Record().EnergyCount, 0) << "a fresh bank";
  EXPECT_EQ(Record().Gems, 0);
  EXPECT_TRUE(GameDataService::Get().Serialize(false)) << "saving is unlocked again";
  Step(20);
  EXPECT_FALSE(Rewards().IsOpen());

  ASSERT_EQ(tracked.events.size(), 1U);
  // The record is back to 0 by now, yet the event must carry the values of the bank that was
  // opened: 150 energy and 25 gems.
  EXPECT_EQ(tracked.events[0],
            "piggybankopen purchasemode=app openingmethod=key gemcount=25 energycount=150 "
            "itemcount=3 itemidgained0=" +
                items[0] + " itemidgained1=" + items[1] + " itemidgained2=" + items[2] +
                " wasdiscounted=false daysfull=0");
}

// The lock spans the whole collecting phase, since a save in the middle could store a grant that
// is half done.
TEST_F(PiggyBankOpening, SavingIsRefusedFromTheGrantsStartUntilTheFreshBankIsIn) {
  FillBank();
  OpenAndWaitForTheScene();
  Transition()->backgroundButton->InvokeClick();
  ASSERT_TRUE(RunUntil([] { return RewardSceneController::Get()->IsOpen(); }, 200));
  // Checked before the first press, so the lock must already be held when the reward screen opens.
  EXPECT_FALSE(GameDataService::Get().Serialize(false));
  for (int i = 0; i < 4; ++i) {
    Rewards().Container()->collectButton->onClick.Invoke();
    Step(30);
  }
  EXPECT_TRUE(GameDataService::Get().Serialize(false));
}

TEST_F(PiggyBankOpening, TheBankTabsFocusAndTheDaysFullAreTracked) {
  const int64_t now = TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
  Record().EnergyCount = 50;
  Record().Gems = 300;
  // 2.9 days are 250560 seconds. The event counts whole days, so it must report 2 and not round up
  // to 3.
  Record().AllFilledTimestamp = now - static_cast<int64_t>(2.9 * 86400);
  const std::string item = Bank().Items().at(0);
  SignalBus& bus = SignalBusService::Get().SignalBus();
  // The second tab is the one being entered. Here it is Perks, so the module stays quiet.
  bus.Fire(CityPopupTabChangedSignal{CityPopupTab::MyCity, CityPopupTab::Perks});
  EXPECT_TRUE(tracked.events.empty()) << "another tab sends nothing";
  bus.Fire(CityPopupTabChangedSignal{CityPopupTab::Perks, CityPopupTab::PiggyBank});
  ASSERT_EQ(tracked.events.size(), 1U);
  EXPECT_EQ(tracked.events[0], "piggybankview gemcount=300 energycount=50 itemcount=1 itemidgained0=" + item);
  // Raises the bank's opened event by hand, with true for a purchase. No scene runs and nothing is
  // granted, so this checks the tracking alone.
  Bank().OnOpened.Invoke(true);
  ASSERT_EQ(tracked.events.size(), 2U);
  EXPECT_NE(tracked.events[1].find("openingmethod=iap"), std::string::npos);
  EXPECT_NE(tracked.events[1].find(" daysfull=2"), std::string::npos) << tracked.events[1];
}

TEST_F(PiggyBankOpening, TheDiscountNotificationEndsWithTheDiscountAndTheOtherNever) {
  const int64_t full = 1'767'225'600;
  Record().AllFilledTimestamp = full;
  PiggyBankDiscountNotificationModule discount;
  discount.Initialize(nullptr);
  // Three days are 259200 seconds, so the end falls on 1'767'484'800. A fixed start keeps the
  // result independent of the clock.
  EXPECT_EQ(discount.NotificationEndDate(), platform::DateTime::FromUnixSeconds(full + 3 * 86400));
  EXPECT_EQ(discount.NotificationEndDate().kind, platform::DateTimeKind::Utc);
  PiggyBankNotificationModule plain;
  // The plain module's end lies at or before second 0 of Unix time, which stands for having no
  // end.
  EXPECT_LT(plain.NotificationEndDate().ToUnixTimeSeconds(), 1) << "no end";
  discount.Dispose();
}

}  // namespace
}  // namespace hollin
