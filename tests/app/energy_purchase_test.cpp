// Buying energy in the booted game on the real content: the popup the HUD and the board open, its gem
// price over a day and the next, the remote multiplier, the tutorial's free pack, a short balance, the
// saved purchase record, and the refill for a video of a scripted ads provider.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/ads/ads_service.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/not_enough_currency_item.h"
#include "economy/energy/buyable_service.h"
#include "economy/energy/energy_service.h"
#include "economy/energy/i_energy_purchase_hook.h"
#include "frame/commands/command_queue.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/testing/input_sim.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/game_boot_fixture.h"
#include "tests/app/tracked_events.h"
#include "tests/economy/ads_test_support.h"
#include "tests/ui/popup_buttons.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Drives an energy purchase from the popup to the balance, comparing gems, energy, the purchase
// record and the tracked events before and after. The tests queue the popup through the purchase
// hook, step frames until it reacts, and tap its buttons with simulated input. A second fixture
// adds a scripted ads provider whose pending video the test itself ends, as completed, skipped,
// failed or thrown. The tutorial and tracking doubles are fixture members registered in global
// hooks, so they have to be taken out again before the fixture goes.
struct TutorialDouble final : ITutorialHook {
  bool IsTutorialRunning() const override { return running; }
  bool running = false;
};

class EnergyPurchaseTest : public testing::GameBootFixture {
 protected:
  // Runs the hook resets before the base teardown and for every test, including those that never
  // set a hook.
  void TearDown() override {
    Hook<ITutorialHook>::ResetIf(&tutorial);
    Hook<ITrackingHook>::ResetIf(&tracked);
    GameBootFixture::TearDown();
  }

  static BuyableService& Buyables() { return BuyableService::Get(); }
  static int Gems() { return CurrencyService::Get().GetBalance("HardCurrency"); }
  // Sets the balance outright instead of adding to it, so a test can start from an exact number of
  // gems.
  static void SetGems(int gems) {
    CurrencyService::Get().Manager()->currencyData.SetCurrency("HardCurrency", gems);
  }
  static int Energy() { return EnergyService::Get().Balance(); }

  // What the HUD's purchase button and the board's out-of-energy path queue.
  void OpenPurchasePopup() {
    IEnergyPurchaseHook& purchase = Hook<IEnergyPurchaseHook>::Get();
    // The reset check is queued ahead of the popup, so on a new date the popup already shows the
    // base price again.
    purchase.QueueCheckResetEnergyPurchasable(queue_);
    purchase.QueueShowPurchaseEnergyPopup(queue_);
    // Forget() does not wait for the queue; the frames stepped next give the commands time to run
    // before Popup() is read.
    queue_.Execute().Forget();
    Step(2);
  }
  // Null while there is no popups scene controller, so callers can tell "nothing is shown" from a
  // popup with the wrong content.
  const GenericPopupConfig* Popup() {
    PopupsSceneController* popups = PopupsSceneController::Get();
    return popups != nullptr ? popups->PopupConfig() : nullptr;
  }
  // Taps the popup's button once it reacts: the popup closes and runs the button's action.
  void Press(std::size_t index) {
    // 120 frames are two seconds at 60 fps, well past the popup's interactivity delay of 0.5
    // seconds.
    Step(120);
    const std::vector<PopupButton*> buttons = testing::ShownPopupButtons();
    // A failed assert leaves just this helper; the calling test goes on.
    ASSERT_LT(index, buttons.size());
    const platform::Vector3 at = buttons[index]->button->transform().position();
    platform::testing::InputSim(engine()).Tap(platform::Vector2{at.x, at.y});
    // Gives the popup time to close and the button's action time to run before the caller looks at
    // balances.
    Step(30);
  }
  // Opens the popup and buys, confirming a price the currency service asks about.
  void BuyThroughPopup() {
    OpenPurchasePopup();
    Press(0);
    // The price question is told apart by its two buttons, the first of which accepts. This holds
    // while no video is loaded, since the energy popup itself has two buttons when one is.
    const GenericPopupConfig* confirm = Popup();
    if (confirm != nullptr && confirm->buttonConfigs.size() == 2) Press(0);
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the caller reloads the game.
  void WriteRemoteValues(const std::string& json) { std::ofstream(dataDir() / "remote_config.json") << json; }

  TutorialDouble tutorial;
  testing::TrackedEvents tracked{{"itempurchase"}};
  CommandQueue queue_;
};

TEST_F(EnergyPurchaseTest, ThePriceDoublesFourTimesADayAndStartsAgainOnTheNextDate) {
  ASSERT_TRUE(Boot());
  Hook<ITrackingHook>::Set(&tracked);
  // Enough for all six purchases, which cost 5 + 10 + 20 + 40 + 80 + 80 = 235, so the not-enough
  // flow stays out of this test.
  SetGems(1000);
  // 23:59 of the first day.
  clock().Advance(platform::TimeSpan::FromMinutes(23 * 60 + 59));
  Step();
  std::vector<int> paid;
  for (int i = 0; i < 6; ++i) {
    const int gems = Gems();
    const int energy = Energy();
    BuyThroughPopup();
    paid.push_back(gems - Gems());
    EXPECT_EQ(Energy() - energy, 100) << "purchase " << i + 1;
  }
  // The base price of 5 doubles with each purchase counted that day, up to 5 * 2^4 = 80; the sixth
  // purchase costs 80 again.
  EXPECT_EQ(paid, (std::vector<int>{5, 10, 20, 40, 80, 80}));
  ASSERT_GE(tracked.events.size(), 5u);
  EXPECT_EQ(tracked.events[4],
            "itempurchase shopitemid=energy_100 amountspent=80 purchasemode=app currencytype=hardcurrency "
            "itemidgained1=energy_100 itemamountgained1=4");

  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  const platform::json::Value* saved = GameDataService::Get().Data().FindRecord("buyableListData");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ((*saved)["buyables"][0]["id"], "energy_100");
  // Six purchases were made, yet the count stays at 4, the step at which the price stops rising.
  EXPECT_EQ((*saved)["buyables"][0]["amount"], 4);

  // 00:01 of the next day: the check before the popup forgets the day's purchases.
  clock().Advance(platform::TimeSpan::FromMinutes(2));
  // Just two minutes have passed since the purchases, so the reset follows the change of date and
  // not a span of 24 hours.
  Step();
  OpenPurchasePopup();
  // The record is removed, not set to zero, and an item without a record costs its base price.
  EXPECT_EQ(Buyables().BuyableDataForId("energy_100"), nullptr);
  EXPECT_EQ(Buyables().CostForItemId("energy_100"), 5);
  EXPECT_NE(Popup()->buttonConfigs[0].text.find(" 5"), std::string::npos) << Popup()->buttonConfigs[0].text;
}

TEST_F(EnergyPurchaseTest, ThePopupSellsThePackForGemsOnlyWithoutAVideoAndNamesAnEmptyTank) {
  ASSERT_TRUE(Boot());
  OpenPurchasePopup();
  const GenericPopupConfig* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->buttonConfigs.size(), 1u) << "no video is loaded";
  EXPECT_EQ(popup->buttonConfigs[0].text, "<sprite name=\"gem_ui\"> 5");
  EXPECT_EQ(popup->buttonConfigs[0].type, PopupButton::Type::Negative);
  EXPECT_EQ(popup->buttonConfigs[0].gameObjectLinkName, "PurchaseEnergyPopupButton");
  EXPECT_EQ(popup->titleText, "Energy");
  EXPECT_TRUE(popup->useCloseButton);
  EXPECT_TRUE(popup->useBackgroundCloseButton);
  EXPECT_FLOAT_EQ(popup->interactivityDelay, 0.5f);
  ASSERT_NE(popup->extraContentTemplate, nullptr) << "the pack's picture";
  const auto* pack = popup->extraContentTemplate->GetComponent<NotEnoughCurrencyItem>();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->amountLabel->text(), "+100");
  EXPECT_EQ(pack->currencyImage->sprite(), "reward_energy");
  // Closed first, so that the next Popup() reads the config of the newly opened one.
  PopupsSceneController::Get()->ClosePopup();
  Step(2);

  EnergyService::Get().Consume(Energy());
  OpenPurchasePopup();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->titleText, "Out of energy");
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(EnergyPurchaseTest, AShortBalanceOpensTheNotEnoughFlowAndDeliversNothing) {
  ASSERT_TRUE(Boot());
  // Below the first price of 5.
  SetGems(3);
  const int energy = Energy();
  OpenPurchasePopup();
  Press(0);
  EXPECT_EQ(Gems(), 3);
  EXPECT_EQ(Energy(), energy);
  // No record at all: a refused purchase is not counted, so it does not raise the next price.
  EXPECT_EQ(Buyables().BuyableDataForId("energy_100"), nullptr);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->titleText.find("Energy"), std::string::npos) << "the not-enough popup, not ours";
}

TEST_F(EnergyPurchaseTest, DuringATutorialThePackIsFreeAndUncountedThenCostsTheBasePrice) {
  ASSERT_TRUE(Boot());
  Hook<ITutorialHook>::Set(&tutorial);
  // Has to be on before the popup opens, because the button's text already shows the price.
  tutorial.running = true;
  const int gems = Gems();
  const int energy = Energy();
  OpenPurchasePopup();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->buttonConfigs[0].text, "<sprite name=\"gem_ui\"> Free");
  Press(0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Energy() - energy, 100);
  const BuyableData* record = Buyables().BuyableDataForId("energy_100");
  ASSERT_NE(record, nullptr);
  // The pack is delivered and recorded, but with a count of 0, so the free one does not move the
  // price up a step.
  EXPECT_EQ(record->amount, 0);
  tutorial.running = false;
  EXPECT_EQ(Buyables().CostForItemId("energy_100"), 5);
}

TEST_F(EnergyPurchaseTest, TheRemoteMultiplierScalesThePriceAndUnusableValuesAreLogged) {
  // One remote value with the purchases made before asking, the price expected then, and whether
  // an error naming the remote key is expected.
  struct Case {
    // Pasted into the JSON as it stands, so a text value brings its own quotes.
    const char* value;
    int purchasesBefore;
    int price;
    bool logged;
  };
  // The price is the base for the purchases made, times the multiplier, rounded with halves to
  // even and kept between 1 and INT_MAX. After four purchases 80 * 0.1 gives 8. An unusable value
  // is logged and leaves the base price, so "NaN" after one purchase gives 10; 1e30 is usable and
  // just hits the upper limit.
  const Case cases[] = {
      {"0.1", 0, 1, false},  // 0.5 rounds to 0, raised to 1
      {"0.1", 4, 8, false},  // base 80
      {"0.3", 0, 2, false},  // 1.5 rounds to the even 2
      {"\"NaN\"", 1, 10, true}, {"-2", 0, 5, true}, {"\"abc\"", 0, 5, true}, {"1e30", 0, INT_MAX, false},
  };
  ASSERT_TRUE(Boot());
  for (const Case& c : cases) {
    WriteRemoteValues(std::string(R"({"buyable_cost_multiplier_energy_100": )") + c.value + "}");
    BootSceneController::Reload();
    ASSERT_TRUE(RunUntilLoaded()) << c.value;
    // Purchases left from an earlier case would raise this one's base: the second case makes four,
    // and the third expects to start from 5.
    Buyables().RemoveItemForId("energy_100");
    for (int i = 0; i < c.purchasesBefore; ++i) Buyables().Buy("energy_100");
    // Cleared after the boot and the purchases, so an error found below comes from the price query
    // itself.
    ClearLogs();
    EXPECT_EQ(Buyables().CostForItemId("energy_100"), c.price) << c.value;
    bool logged = false;
    for (const std::string& error : loggedErrors())
      logged = logged || error.find("buyable_cost_multiplier_energy_100") != std::string::npos;
    EXPECT_EQ(logged, c.logged) << c.value;
  }
}

// Adds a provider the test controls, so a video stays pending for as long as the test wants and
// ends the way it chooses.
class EnergyVideoRefillTest : public EnergyPurchaseTest {
 protected:
  void BootWithVideos() {
    ASSERT_TRUE(Boot());
    AdsService::Get().Initialize(provider);
    Hook<ITrackingHook>::Set(&tracked);
  }
  static int SpinnerCount() { return SpinnerSceneController::Get()->Count(); }

  // Shared with the ads service: the test keeps its own handle to change the availability and
  // reward and to end the running video.
  std::shared_ptr<testing::ScriptedProvider> provider = std::make_shared<testing::ScriptedProvider>();
};

TEST_F(EnergyVideoRefillTest, ALoadedEnergyVideoAddsTheRefillButtonWhoseVideoFliesItsRewardASecondLater) {
  BootWithVideos();
  OpenPurchasePopup();
  ASSERT_EQ(Popup()->buttonConfigs.size(), 2u);
  EXPECT_EQ(Popup()->buttonConfigs[1].text,
            "<size=+15><sprite name=\"video_ui\"></size><sprite name=\"energy_ui\">x50");
  EXPECT_EQ(Popup()->buttonConfigs[1].type, PopupButton::Type::Regular);

  const int energy = Energy();
  Press(1);
  // `show` is the pending result of the video. Until the test resolves it the spinner stays up and
  // nothing is granted.
  ASSERT_NE(provider->show, nullptr) << "the video is asked for";
  EXPECT_EQ(SpinnerCount(), 1);
  provider->show->TrySetResult(AdShowResult("RefillEnergy2", RewardedVideoStatus::Completed, {"Energy", 50}));
  // Two frames are enough to take the spinner down but far short of the one-second wait before the
  // reward; the 60 frames stepped later complete it.
  Step(2);
  EXPECT_EQ(SpinnerCount(), 0);
  EXPECT_EQ(Energy(), energy) << "not before a second has passed";
  Step(60);
  EXPECT_EQ(Energy() - energy, 50);
  EXPECT_EQ(tracked.events, (std::vector<std::string>{
                                "itempurchase shopitemid=energy_50 amountspent=1 purchasemode=app "
                                "currencytype=rewardedvideo itemidgained1=energy_50 itemamountgained1=50"}));
}

TEST_F(EnergyVideoRefillTest, AVideoThatDoesNotCompleteGrantsNothingExplainsItselfAndTakesTheSpinnerDown) {
  BootWithVideos();
  const int energy = Energy();
  struct Ending {
    const char* name;
    const char* popup;  // null: none
  };
  for (const Ending ending :
       {Ending{"skipped", "The video was skipped, so there is no reward."},
        Ending{"failed", "The video could not be played."}, Ending{"thrown", nullptr}}) {
    OpenPurchasePopup();
    Press(1);
    ASSERT_NE(provider->show, nullptr) << ending.name;
    // Exactly one in each round also shows that the round before gave its spinner back.
    ASSERT_EQ(SpinnerCount(), 1) << ending.name;
    if (std::string(ending.name) == "thrown") {
      // A provider that throws gets no popup, but the spinner has to come down on this path too.
      provider->show->TrySetException(std::make_exception_ptr(std::runtime_error("sdk crashed")));
    } else {
      const RewardedVideoStatus status =
          std::string(ending.name) == "skipped" ? RewardedVideoStatus::Skipped : RewardedVideoStatus::Failed;
      provider->show->TrySetResult(AdShowResult("RefillEnergy2", status));
    }
    // Dropped so that the null check in the next round can be met just by a new request.
    provider->show.reset();
    // 90 frames are a second and a half, longer than the reward's delay, so a reward granted late
    // would still be noticed.
    Step(90);
    EXPECT_EQ(SpinnerCount(), 0) << ending.name;
    EXPECT_EQ(Energy(), energy) << ending.name;
    const GenericPopupConfig* shown = Popup();
    if (ending.popup != nullptr) {
      ASSERT_NE(shown, nullptr) << ending.name;
      EXPECT_EQ(shown->contentText, ending.popup) << ending.name;
      PopupsSceneController::Get()->ClosePopup();
      Step(30);
    }
  }
  EXPECT_TRUE(tracked.events.empty());
}

TEST_F(EnergyVideoRefillTest, NoVideoButtonWithoutALoadedVideoOrForAnotherReward) {
  BootWithVideos();
  // Set before the popup opens, as its buttons are chosen at that point.
  provider->availability = AdAvailability::NotAvailablePlacementCapped;
  OpenPurchasePopup();
  EXPECT_EQ(Popup()->buttonConfigs.size(), 1u) << "capped";
  // A capped placement is an ordinary state: the button is left out without an error, unlike the
  // wrong reward below.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();

  provider->availability = AdAvailability::Available;
  provider->placementData = {"Gems", 5};
  OpenPurchasePopup();
  EXPECT_EQ(Popup()->buttonConfigs.size(), 1u) << "a gem reward";
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_EQ(loggedErrors()[0], "Placement RefillEnergy2 has no info about energy reward.");

  provider->placementData = {"MockReward", 1};
  OpenPurchasePopup();
  EXPECT_EQ(Popup()->buttonConfigs.size(), 2u) << "the editor's mock reward counts as energy";
}

}  // namespace
}  // namespace hollin
