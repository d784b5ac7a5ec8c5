// The buttons of the board's bottom info panel in the booted game with the real content: selling and
// recharging plain items, starting and skipping time locks, and opening bubbles.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/currency/currency_service.h"
#include "frame/configs/config_service.h"
#include "frame/time/time_formatter_letters.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/info_panel/show_waiting_item_info_panel_commands.h"
#include "merge_board/recharge/recharge_generator_options_popup.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "ui/links/game_object_linker.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Rewarded videos ready on the listed placements; a shown one completes.
struct VideosDouble final : IRewardedVideoAvailabilityHook {
  std::set<std::string> available;
  // Placements in the order they were asked for, so a test can tell which video was requested and
  // that no second one was.
  std::vector<std::string> shown;
  AdAvailability GetRewardedAvailability(const std::string& placement) const override {
    // The set is read on each question, so a test changes availability by assigning to it. The
    // panel picks the change up at its next refresh.
    return available.contains(placement) ? AdAvailability::Available : AdAvailability::NotAvailable;
  }
  platform::async::Task<AdShowResult> ShowRewarded(const std::string& placement) override {
    shown.push_back(placement);
    // The task already carries its result, so a test waits for the game's own follow-up and not
    // for an ad.
    return platform::async::Task<AdShowResult>::FromResult({placement, RewardedVideoStatus::Completed});
  }
};

// Indices of board slots, not item ids. AXE and CHEST_0 are used with what the booted board holds
// there, while FREE_SLOT and OTHER_SLOT are filled through Put.
constexpr int AXE = 1;
constexpr int CHEST_0 = 6;
constexpr int FREE_SLOT = 40;
constexpr int OTHER_SLOT = 30;
// Labels are compared as raw markup, so an icon is expected as its tag in the text.
constexpr const char* GEM = "<sprite name=\"gem_ui\">";
constexpr const char* COIN = "<sprite name=\"coin_ui\">";
constexpr const char* VIDEO = "<sprite name=\"video_ui\">";

// Boots the game for each test with the video double hooked in. The pricing double is hooked by
// the tests that want fixed prices; in the others it stays out, which matters where a price must
// follow a configuration.
class InfoPanelButtons : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Set before booting, so whatever asks for the hook on the way up already meets the double.
    Hook<IRewardedVideoAvailabilityHook>::Set(&videos);
    BootToBoard();
    // A fixed seed makes random outcomes repeat from run to run.
    Main().GetMergeEngine().SeedRandom(3);
    // The items' own triggers stay out of what the panel shows.
    MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
  }
  void TearDown() override {
    // The hooks point at members of this fixture, so they are released before those members die.
    // ResetIf names the double because not every test installs the pricing.
    Hook<IItemPricingService>::ResetIf(&pricing);
    Hook<IRewardedVideoAvailabilityHook>::ResetIf(&videos);
    BoardFixture::TearDown();
  }

  ActionToolView& Panel() const { return *Board().View()->actionToolView; }
  // Selects the slot and runs the refresh directly, so the panel is current without stepping a
  // frame. Calling it again for the same slot rebuilds the panel after a price, a config or the
  // availability has changed.
  void Select(int index) {
    Board().SetSelectedMergeSlotView(&ViewAt(index));
    RefreshMergeItemInfoCommand().Execute();
  }
  std::vector<ActionButton*> Buttons() const { return PanelButtons<ActionButton>(); }
  // Each shown button as "<kind> <label>", the kind from its link name.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (ActionButton* button : Buttons()) {
      const auto* linker = button->gameObject().GetComponent<GameObjectLinker>();
      std::string kind = linker != nullptr ? linker->LinkName : "?";
      // The prefix is cut by its length: "ActionButton-Sell" loses 13 characters and leaves
      // "Sell", to which the label is added, as in "Sell Skip" style pairs of kind and text.
      kind.erase(0, std::string("ActionButton-").size());
      shown.push_back(kind + " " + button->buttonLabel->text());
    }
    return shown;
  }
  // Fires the button's handler without a pointer, then steps three frames for the work it starts.
  // The index follows the order of Shown(). A failed ASSERT_LT leaves just this helper; the
  // calling test goes on.
  void Click(std::size_t index) {
    const std::vector<ActionButton*> buttons = Buttons();
    ASSERT_LT(index, buttons.size());
    buttons[index]->actionButton->onClick.Invoke();
    Step(3);
  }
  // Tests compare this before and after a payment, so the starting balance does not matter.
  int Gems() const { return CurrencyService::Get().GetBalance("HardCurrency"); }
  // Seconds until the axe in slot AXE is ready again; 0 after a payment means that the recharge
  // took place.
  int64_t AxeWaitLeft() const {
    return MergeItemService::Get().GetAutoGeneratorCooldownTime(*SlotAt(AXE)->Item()).secondsLeft;
  }
  // The recharge options of the waiting axe_2, opened by the panel's Skip button (a second axe_2 on the
  // board makes the first sellable, which folds both ways to pay into Skip).
  RechargeGeneratorOptionsPopup* OpenRechargeOptions() {
    Put(FREE_SLOT, "axe_2");
    MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
    // The video has to be ready before Select: without it a sellable waiting axe shows Sell and
    // Recharge, and there is no Skip to press.
    videos.available.insert("RefillGenerator");
    StartAxeWait();
    Select(AXE);
    // Two buttons are expected, Sell at 0 and Skip at 1. With any other count Click(1) could miss
    // or press something else, so the caller gets null.
    if (Shown().size() != 2u) return nullptr;
    Click(1);
    const GenericPopupConfig* popup = PopupsSceneController::Get()->PopupConfig();
    // Null also covers a popup that opened without its own content. That popup stays open, and the
    // test of the missing template goes on to inspect it.
    if (popup == nullptr || popup->extraContentTemplate == nullptr) return nullptr;
    return popup->extraContentTemplate->GetComponent<RechargeGeneratorOptionsPopup>();
  }
  // Valid only while the slot holds an item with a time lock, since nothing is checked here.
  // Buying the unlock removes the component.
  TimeLockComponent& LockAt(int index) const {
    return *SlotAt(index)->Item()->GetComponent<TimeLockComponent>();
  }

  testing::ItemPricingDouble pricing;
  VideosDouble videos;
};

// Runs the cases on one board. A waiting axe that can be sold shows Sell first and folds two ways
// to pay into Skip; with one way, or with nothing to sell, the ways to pay stand in the panel
// themselves.
TEST_F(InfoPanelButtons, PlainItemsOfferSellingAndRechargeByTheirCase) {
  Hook<IItemPricingService>::Set(&pricing);
  // Expected strings are put together as Shown() does it: kind, a space, then the label.
  const std::string sellAxe = std::string("Sell ") + COIN + "+1";
  const std::string recharge = std::string("Recharge ") + GEM + "1";
  const std::string ads = std::string("Ads ") + VIDEO;
  struct Case {
    const char* name;
    const char* item;  // empty: the waiting axe_2
    bool disposable;   // a second axe_2 on the board lets the first be sold
    bool video;
    std::vector<std::string> buttons;
  };
  const std::vector<Case> cases{
      {"a consumable", "chili_1", true, true, {}},
      {"a worthless item without a wait", "wood_0", false, true, {"Trash Trash"}},
      {"a sellable item without a wait", "wood_4", false, true, {std::string("Sell ") + COIN + "+4"}},
      {"disposable, waiting, with a video", "", true, true, {sellAxe, "Skip Skip"}},
      {"disposable, waiting, no video", "", true, false, {sellAxe, recharge}},
      {"kept, waiting, with a video", "", false, true, {recharge, ads}},
      {"kept, waiting, no video", "", false, false, {recharge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty item name selects the axe branch, which needs a running wait instead of an item in
    // OTHER_SLOT.
    const bool axe = *c.item == '\0';
    if (!axe) Put(OTHER_SLOT, c.item);
    // Written in every round, because the board is shared: an axe_2 left from a disposable case
    // would make the next axe sellable too. An empty name clears the slot.
    Put(FREE_SLOT, c.disposable ? "axe_2" : "");
    MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
    if (axe) StartAxeWait();
    // Replaced as a whole, so no placement survives from the round before, and set ahead of
    // Select, which builds the buttons.
    videos.available = c.video ? std::set<std::string>{"RefillGenerator"} : std::set<std::string>{};
    Select(axe ? AXE : OTHER_SLOT);
    EXPECT_EQ(Shown(), c.buttons);
  }

  // A locked item offers nothing, whatever its price.
  Put(FREE_SLOT, "wood_4")->AddComponent<LockedComponent>();
  // The same kind of item offered Sell for 4 in the table, so the empty panel here comes from the
  // lock.
  Select(FREE_SLOT);
  EXPECT_TRUE(Shown().empty());
}

// No video is listed, so the gem button is the whole offer. Seeing it first proves that the flag,
// and not a missing wait, empties the panel afterwards.
TEST_F(InfoPanelButtons, AGeneratorIgnoringTimeSkipsOffersNoRecharge) {
  StartAxeWait();
  Select(AXE);
  EXPECT_EQ(Shown(), (std::vector<std::string>{std::string("Recharge ") + GEM + "1"}));

  auto& config =
      const_cast<MergeItemConfig&>(dynamic_cast<const MergeItemConfig&>(*SlotAt(AXE)->Item()->ItemConfig()));
  // This changes the loaded config itself, not a copy, so it is put back below. The check between
  // is an EXPECT, which lets the restoring line run even when it fails.
  config.autoGeneratorIgnoreTimeSkip = true;
  Select(AXE);
  EXPECT_TRUE(Shown().empty());
  config.autoGeneratorIgnoreTimeSkip = false;
}

// The label is checked without selecting again, so its changes have to come from the panel's own
// countdown.
TEST_F(InfoPanelButtons, TheRechargeLabelFollowsTheCountdownAndItsButtonPays) {
  StartAxeWait();
  Select(AXE);
  const std::string gemOne = std::string(GEM) + "1";
  ASSERT_EQ(Buttons().size(), 1u);
  EXPECT_EQ(Buttons()[0]->buttonLabel->text(), gemOne);
  // A tutorial makes the cost 0 at the countdown's next step.
  InstallTutorial();
  tutorial.running = true;
  Step(2);
  EXPECT_EQ(Buttons()[0]->buttonLabel->text(), "Free");
  // The tutorial ends before the click; otherwise the recharge would be free and the balance check
  // would fail.
  tutorial.running = false;
  Step(2);
  EXPECT_EQ(Buttons()[0]->buttonLabel->text(), gemOne);

  const int before = Gems();
  // The one button shown is the gem recharge. Both the wait and the balance are checked, so
  // neither a free recharge nor a payment without effect passes.
  Click(0);
  EXPECT_EQ(AxeWaitLeft(), 0);
  EXPECT_EQ(Gems(), before - 1);
}

// Goes through both buttons of the popup in turn. Paying ends the wait, so the helper starts a new
// one and opens the popup again in the second round.
TEST_F(InfoPanelButtons, SkipOpensTheRechargeOptionsAndEachPays) {
  Hook<IItemPricingService>::Set(&pricing);
  videos.available = {"RefillGenerator"};
  for (std::size_t way : {0u, 1u}) {
    SCOPED_TRACE(way);
    RechargeGeneratorOptionsPopup* options = OpenRechargeOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(PopupsSceneController::Get()->PopupConfig()->titleText, "Recharge now");
    EXPECT_EQ(options->hardCurrencyButton->buttonLabel->text(),
              std::string("<size=110%>") + GEM + "1</size>");
    EXPECT_EQ(options->rewardedVideoButton->buttonLabel->text(),
              std::string("<size=90%>") + VIDEO + "</size>");
    // Read after the popup is open, so the difference holds the payment alone.
    const int before = Gems();
    PopupButton& button = way == 0 ? *options->hardCurrencyButton : *options->rewardedVideoButton;
    button.button->onClick.Invoke();
    // The popup is gone before the payment shows anything of its own.
    EXPECT_EQ(PopupsSceneController::Get()->PopupConfig(), nullptr);
    Step(3);
    EXPECT_EQ(AxeWaitLeft(), 0);
    // Gems cost 1 in round 0; in round 1 the video pays and the balance must not move.
    EXPECT_EQ(Gems(), before - (way == 0 ? 1 : 0));
  }
  // Checked after both rounds: one entry proves that paying with gems asked for no video.
  EXPECT_EQ(videos.shown, (std::vector<std::string>{"RefillGenerator"}));
}

// With the template missing or of the wrong kind, the popup falls back to plain button configs,
// gems first and video second, and logs an error naming the cause.
TEST_F(InfoPanelButtons, RechargeOptionsWithoutTheirContentSayWhyAndStillOfferBothWaysToPay) {
  Hook<IItemPricingService>::Set(&pricing);
  // Kept so that the template can be put back after the cases have replaced it.
  platform::GameObject* content = Panel().rechargeGeneratorOptionsPopupExtraContentTemplate.get();
  ASSERT_NE(content, nullptr);
  struct Case {
    const char* name;
    platform::GameObject* template_;
    const char* error;
  };
  const std::vector<Case> cases{
      {"no template", nullptr, "rechargeGeneratorOptionsPopupExtraContentTemplate is missing"},
      {"another prefab", &Panel().actionButtonTemplate->gameObject(),
       "rechargeGeneratorOptionsPopupExtraContentTemplate has no RechargeGeneratorOptionsPopup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel().rechargeGeneratorOptionsPopupExtraContentTemplate = c.template_;
    // Null here says that no recharge content came up, not that the popup failed to open; the
    // popup itself is examined below.
    EXPECT_EQ(OpenRechargeOptions(), nullptr);
    const std::vector<std::string> errors = loggedErrors();
    ASSERT_FALSE(errors.empty());
    // The newest error is compared, so earlier entries in the log do not matter.
    EXPECT_EQ(errors.back(),
              std::string("ActionToolViewConfig (merge_board/action_tool_view_config.json): ") + c.error +
                  "; the recharge options show plain buttons");
    const GenericPopupConfig* popup = PopupsSceneController::Get()->PopupConfig();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->buttonConfigs.size(), 2u);
    EXPECT_EQ(popup->buttonConfigs[0].text, std::string(GEM) + "1");
    EXPECT_EQ(popup->buttonConfigs[1].text, VIDEO);
    const int before = Gems();
    // Copied before closing, because the popup's config is no longer available from the controller
    // afterwards.
    const auto pay = popup->buttonConfigs[0].postCloseAction;
    PopupsSceneController::Get()->ClosePopup();
    // Half a second of frames lets the popup finish closing, since the action is meant to run
    // after that.
    Step(30);
    pay();
    Step(3);
    EXPECT_EQ(AxeWaitLeft(), 0);
    EXPECT_EQ(Gems(), before - 1);
    // Takes the second axe away, so the next case starts from the same board.
    Put(FREE_SLOT, "");
  }
  Panel().rechargeGeneratorOptionsPopupExtraContentTemplate = content;
}

TEST_F(InfoPanelButtons, TheRechargeOptionsCountDownWithAFallingPriceAndCloseWhenRecharged) {
  // Two gems per minute left, so that the price visibly falls (and still leaves the video option).
  auto& costs = const_cast<SkipGeneratorCooldownCostConfiguration&>(
      ConfigService::Get().Load<SkipGeneratorCooldownCostConfiguration>());
  // The configuration is shared by all who load it, so its value is saved here and restored at the
  // end.
  const float baseCost = costs.baseCostPerHour;
  costs.baseCostPerHour = 120;
  RechargeGeneratorOptionsPopup* options = OpenRechargeOptions();
  ASSERT_NE(options, nullptr);
  // The content is read again after the popup has closed, so the test relies on it being switched
  // off and not destroyed.
  const platform::GameObject& content = options->gameObject();
  EXPECT_EQ(options->countdownLabel->text(), "5m 0s");
  EXPECT_EQ(options->hardCurrencyButton->buttonLabel->text(), std::string("<size=110%>") + GEM + "10</size>");

  // A paused game still shows the live price.
  platform::Time::timeScale = 0;
  Step(400, 0.25);  // 100 s
  // Of 300 seconds 200 are left, which is 3.33 minutes or 6.67 gems at two a minute, rounded up to
  // 7.
  EXPECT_EQ(options->hardCurrencyButton->buttonLabel->text(), std::string("<size=110%>") + GEM + "7</size>");
  // The time scale is global, so it goes back to 1 before the ASSERT, which could end the test
  // early.
  platform::Time::timeScale = 1;
  ASSERT_NE(PopupsSceneController::Get()->PopupConfig(), nullptr);

  // 810 steps of 0.25 are 202.5 seconds, just more than the 200 that remained.
  Step(810, 0.25);  // past the end of the wait
  EXPECT_EQ(options->countdownLabel->text(), "Recharged!");
  EXPECT_EQ(PopupsSceneController::Get()->PopupConfig(), nullptr);
  EXPECT_FALSE(content.activeInHierarchy());
  costs.baseCostPerHour = baseCost;
}

// Follows one chest from the locked state through the running countdown to a paid unlock, with a
// second chest showing that one lock runs at a time.
TEST_F(InfoPanelButtons, ATimeLockStartsFromThePanelAndCountsDown) {
  videos.available = {"SkipTimeLock"};
  Select(CHEST_0);
  EXPECT_EQ(Panel().TitleText(), "Small Chest");
  EXPECT_EQ(Panel().DescriptionText(), "Start unlocking to open it.");
  ASSERT_EQ(Buttons().size(), 1u);
  EXPECT_EQ(Buttons()[0]->buttonLabel->text(), "Unlock 2m");
  Click(0);
  // An ASSERT, because all that follows needs a running lock.
  ASSERT_TRUE(LockAt(CHEST_0).isUnlocking);

  Select(CHEST_0);
  EXPECT_EQ(Panel().TitleText(), "Chest opens in 2m");
  EXPECT_EQ(Panel().DescriptionText(), "Open it now with gems or a video.");
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{std::string("Unlock ") + GEM + "1", std::string("Ads ") + VIDEO}));
  // 3660 frames at 60 a second are 61 seconds, leaving 59 of the two minutes. The title is read
  // without a new Select, so the countdown must have updated it.
  Step(61 * 60);
  EXPECT_EQ(Panel().TitleText(), "Chest opens in 59s");

  // A second chest waits while this one unlocks.
  Put(FREE_SLOT, "chest_0")->AddComponent<TimeLockComponent>();
  Select(FREE_SLOT);
  EXPECT_EQ(Panel().DescriptionText(), "Only one item can unlock at a time.");
  EXPECT_TRUE(Buttons().empty());

  const int before = Gems();
  // The selection returns to the running chest, whose gem button stands at 0, before the video.
  Select(CHEST_0);
  Click(0);
  // A finished unlock takes the component off the item instead of leaving it behind in an opened
  // state.
  EXPECT_EQ(SlotAt(CHEST_0)->Item()->GetComponent<TimeLockComponent>(), nullptr);
  EXPECT_EQ(Gems(), before - 1);
}

// The same 5400 seconds read "1.5h" on the start button and "1h 30m" in the title, as each has its
// own time format.
TEST_F(InfoPanelButtons, ARunningLockReadsItsTimeLeftAndATutorialMakesItFree) {
  using Command = ShowTimeLockedItemInfoPanelCommand;
  const TimeFormatterLetters& letters = *TimeFormatterLetters::Current();
  EXPECT_EQ(letters.FormattedString(platform::TimeSpan::FromSeconds(5400), Command::StartButtonTimeConfig()),
            "1.5h");
  EXPECT_EQ(letters.FormattedString(platform::TimeSpan::FromSeconds(5400), Command::TitleTimeConfig()),
            "1h 30m");

  // The video is ready on purpose: its button stays away below because of the price, not for want
  // of a video.
  videos.available = {"SkipTimeLock"};
  // The start is in milliseconds, the duration in seconds: 5400 is an hour and a half.
  LockAt(CHEST_0).StartUnlocking(ModuleUtilities::NowUnixMilliseconds(), 5400);
  Select(CHEST_0);
  EXPECT_EQ(Panel().TitleText(), "Chest opens in 1h 30m");
  // 18 gems are more than a video may pay for.
  EXPECT_EQ(Shown(), (std::vector<std::string>{std::string("Unlock ") + GEM + "18"}));
  EXPECT_EQ(Panel().DescriptionText(), "Open the chest now with gems.");

  InstallTutorial();
  tutorial.running = true;
  // Starting again replaces the running time with 59 seconds, so one chest serves both halves of
  // the test.
  LockAt(CHEST_0).StartUnlocking(ModuleUtilities::NowUnixMilliseconds(), 59);
  Select(CHEST_0);
  EXPECT_EQ(Panel().TitleText(), "Chest opens in 59s");
  // The video is still ready, yet a free unlock leaves no Ads button.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Unlock Free"}));
}

// Covers the countdown, the price limit for a video and a video paid for once, all on one bubble.
TEST_F(InfoPanelButtons, ABubbleCountsDownAndOffersGemsAndAVideoOnce) {
  Hook<IItemPricingService>::Set(&pricing);
  pricing.bubblePrice = 5;
  videos.available = {"OpenItemBubble"};
  const MergeItemPtr bubbled = PutInBubble(FREE_SLOT, "wood_2", 60);
  Select(FREE_SLOT);
  EXPECT_EQ(Panel().TitleText(), "Bubble pops in 60s");
  EXPECT_EQ(Panel().DescriptionText(), "Open it now to keep what's inside.");
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{std::string("Unlock ") + GEM + "5", std::string("Ads ") + VIDEO}));
  // 600 frames are ten seconds, so 60 falls to 50 without a new selection.
  Step(10 * 60);
  EXPECT_EQ(Panel().TitleText(), "Bubble pops in 50s");

  // Above the regular bubble's video limit only a high-value video is offered.
  pricing.bubblePrice = 11;
  Select(FREE_SLOT);
  EXPECT_EQ(Shown(), (std::vector<std::string>{std::string("Unlock ") + GEM + "11"}));
  pricing.bubblePrice = 5;

  Select(FREE_SLOT);
  ActionButton* ads = Buttons().at(1);
  // Invoked directly and not through Click, which would step frames: the button has to be disabled
  // within the tap itself, before another one can arrive.
  ads->actionButton->onClick.Invoke();
  EXPECT_FALSE(ads->actionButton->enabled()) << "a second tap asks for no second video";
  // Two seconds for the video's result and the opening to play out.
  Step(120);
  EXPECT_EQ(videos.shown, (std::vector<std::string>{"OpenItemBubble"}));
  const MergeItemPtr& opened = SlotAt(FREE_SLOT)->Item();
  // The slot may be empty or hold the freed item by now; what counts is that no bubble is left.
  EXPECT_TRUE(opened == nullptr || opened->GetComponent<BubbleComponent>() == nullptr);
}

// A special bubble asks for its own video placement. With gem popping off and no video of high
// value it offers nothing at all.
TEST_F(InfoPanelButtons, ASpecialBubbleWithoutGemPoppingOffersOnlyAHighValueVideo) {
  Hook<IItemPricingService>::Set(&pricing);
  pricing.bubblePrice = 5;
  videos.available = {"OpenItemGoldenBubble"};
  auto& special =
      const_cast<SpecialBubbleConfiguration&>(ConfigService::Get().Load<SpecialBubbleConfiguration>());
  // Changed in the loaded configuration, so it also reaches later readers until it is switched on
  // again below.
  special.enableGemPopping = false;
  const MergeItemPtr bubbled = PutInBubble(FREE_SLOT, "wood_2", 60);
  bubbled->GetComponent<BubbleComponent>()->isSpecialBubble = true;
  Select(FREE_SLOT);
  EXPECT_TRUE(Shown().empty()) << "no high-value video yet";
  // Reports a ready video with a value high enough for the special bubble; the panel shows it once
  // selected again.
  MergeItemService::Get().OnRewardedVideoAvailabilityChanged({true, 1e9});
  Select(FREE_SLOT);
  EXPECT_EQ(Shown(), (std::vector<std::string>{std::string("Ads ") + VIDEO}));
  special.enableGemPopping = true;
  Select(FREE_SLOT);
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{std::string("Unlock ") + GEM + "5", std::string("Ads ") + VIDEO}));

  // Past its time the bubble reads 0; a long one reads every digit, never an exponent.
  for (const auto& [offset, title] :
       std::vector<std::pair<int64_t, std::string>>{{-5, "Bubble pops in 0s"},
                                                    {999'999, "Bubble pops in 999999s"},
                                                    {12'345'678, "Bubble pops in 12345678s"}}) {
    // This timestamp is in seconds, unlike the time lock's start. An end five seconds ago must
    // read 0 and not -5. 999999 still fits six digits, while 12345678 in default floating-point
    // formatting would read 1.23457e+07.
    bubbled->GetComponent<BubbleComponent>()->timerEndTimestamp = ModuleUtilities::NowUnixSeconds() + offset;
    Select(FREE_SLOT);
    EXPECT_EQ(Panel().TitleText(), title);
  }
}

}  // namespace
}  // namespace hollin
