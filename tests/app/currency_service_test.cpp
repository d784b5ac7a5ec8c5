// The currency service in the booted game, on the real content: a new player's balances (and the
// remote multiplier on the starting gems), the legacy records, grants, and every road of a spend with
// its popups, sounds left aside.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_updated_signal.h"
#include "economy/currency/not_enough_currency_item.h"
#include "economy/currency/show_purchase_failure_popup_command.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/audio/audio_middleware.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "shop/i_shop_scene_hook.h"
#include "tests/app/game_boot_fixture.h"
#include "tests/ui/popup_buttons.h"
#include "ui/audio/audio_middleware_provider.h"
#include "ui/audio/audio_service.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Boots the game on real content for every test here and drives the currency service through its
// public calls: grants, spends, saves and reloads. Results are read back from balances, save
// records, logged errors, tracked events, sounds and the open popup. The doubles replace the shop,
// tutorial and tracking hooks and turn a call into a string or a flag the test can compare. Popups
// appear some frames after the call that asks for them, so the fixture's popup helpers step the
// game before looking. A reload only ends the run; the test has to run until loaded before it
// reads the next one.
struct ShopDouble final : IShopSceneHook {
  // Records a call as "source detail section" with both enums as integers, so a tap that opens the
  // shop for gems reads "3 HardCurrency 1". Renumbering either enum changes the expected strings.
  void OpenShop(ShopTapSource source, const std::string& detail, ShopSection section) override {
    opened.push_back(std::to_string(static_cast<int>(source)) + " " + detail + " " +
                     std::to_string(static_cast<int>(section)));
  }
  std::vector<std::string> opened;
};

struct TutorialDouble final : ITutorialHook {
  bool IsTutorialRunning() const override { return running; }
  // True from the start, so installing the double in the hook is enough to put the game in a
  // tutorial.
  bool running = true;
};

struct TrackingDouble final : ITrackingHook {
  // Flattens an event to its name followed by " key=value" for each parameter in iteration order.
  // Tests compare the whole line, so the order of the parameters counts as well as their values.
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    std::string line(name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
  std::vector<std::string> events;
};

class CurrencyServiceTest : public testing::GameBootFixture {
 protected:
  // The shop double is a local of the test body and is already destroyed here, so the hook lets go
  // of it before the base fixture takes the game down.
  void TearDown() override {
    Hook<IShopSceneHook>::Reset();
    GameBootFixture::TearDown();
  }

  // The temporary stream closes at the end of the statement, so the values are on disk before the
  // next load starts. An existing file is replaced whole, not merged.
  void WriteRemoteValues(const std::string& json) { std::ofstream(dataDir() / "remote_config.json") << json; }
  // Ends this run and forgets its save: the next boot is a new player's.
  void ReloadAsNewPlayer() {
    // The run ends before the files are deleted, so anything it leaves behind while ending goes
    // too. Nothing is loaded yet: the caller can still write remote values and must then call
    // RunUntilLoaded.
    BootSceneController::Reload();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
      // Matches names that begin with the prefix, since rfind from position 0 can only find it
      // there. The remote config file in the same folder stays.
      if (entry.path().filename().string().rfind("gameStateData", 0) == 0)
        std::filesystem::remove(entry.path());
    }
  }

  CurrencyService& Currencies() { return CurrencyService::Get(); }
  // Steps two frames first, so a popup requested by the previous call has had time to open. Null
  // means that no popup is open or that the popups scene is not there. Fetch the pointer again
  // after a popup closes instead of keeping the old one.
  const GenericPopupConfig* Popup() {
    Step(2);
    PopupsSceneController* popups = PopupsSceneController::Get();
    return popups ? popups->PopupConfig() : nullptr;
  }
  // A tap on the popup's button.
  void Press(std::size_t button) {
    // The index follows the popup's buttonConfigs: on the spend confirmation 0 is Confirm and 1 is
    // Cancel. The steps afterwards let the callbacks and the closing run before the test checks
    // them.
    testing::PressPopupButton(button);
    Step(2);
  }
  // Goes through Popup(), so asking also moves the game on by two frames.
  bool PopupOpen() {
    const GenericPopupConfig* popup = Popup();
    return popup != nullptr;
  }
};

TEST_F(CurrencyServiceTest, ANewGameStartsWithTwentyGemsAndAHundredCoinsAndSavesThem) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 20);
  EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), 100);
  EXPECT_EQ(Currencies().GetBalance("Xp"), 0);
  // The cap is the largest int, so with 100 coins held there is room for 2147483647 - 100 =
  // 2147483547 more.
  EXPECT_EQ(Currencies().GetAmountToReachCap("SoftCurrency"), INT_MAX - 100);
  EXPECT_EQ(Currencies().GetInlineIconSpriteName("HardCurrency"), "gem");
  // A currency without an inline icon gives an empty name and no error, as the error check at the
  // end of this test confirms.
  EXPECT_EQ(Currencies().GetInlineIconSpriteName("TokenCurrency"), "");
  EXPECT_EQ(Currencies().GetIcon("SoftCurrency").name, "icon_coin");
  Currencies().Add("SoftCurrency", 5, "test");
  // The balances are packed into their record as part of serializing, so the record is looked up
  // after this call and not straight after the grant.
  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  const platform::json::Value* saved = GameDataService::Get().Data().FindRecord("currencyData");
  ASSERT_NE(saved, nullptr);
  // Compares the exact text, so key order matters too. Xp stands at 0 and has no entry in the
  // record.
  EXPECT_EQ(saved->dump(),
            R"({"currencies":[{"id":"HardCurrency","value":20},{"id":"SoftCurrency","value":105}]})");

  // The next start reads the player's record, not the initial values.
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), 105);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(CurrencyServiceTest, TheRemoteMultiplierScalesTheStartingGemsHalvesToEvenAndBadValuesAreLogged) {
  struct Case {
    const char* value;
    int gems;
    bool logged;
  };
  // The base is 20 gems: 1.5 gives 30, and 1.125 gives 22.5, which goes to the even 22 where
  // rounding half up would give 23. Text, a negative number, "NaN" and 1e12, whose product would
  // not fit an int, leave the 20 unscaled and log an error.
  const Case cases[] = {{"1.5", 30, false}, {"1.125", 22, false},  {"\"abc\"", 20, true},
                        {"-1", 20, true},   {"\"NaN\"", 20, true}, {"1e12", 20, true}};
  ASSERT_TRUE(Boot());
  for (const Case& c : cases) {
    // Starting gems are given to new players only, so the save has to go before each case. The
    // remote file is written between the reload and the load, which is when the multiplier is
    // read.
    ReloadAsNewPlayer();
    WriteRemoteValues(std::string(R"({"starting_hc_multiplier": )") + c.value + "}");
    ClearLogs();
    ASSERT_TRUE(RunUntilLoaded()) << c.value;
    EXPECT_EQ(Currencies().GetBalance("HardCurrency"), c.gems) << c.value;
    // Looks for the key in any logged error, so neither the exact wording nor an unrelated error
    // decides the case.
    bool logged = false;
    for (const std::string& error : loggedErrors())
      logged = logged || error.find("starting_hc_multiplier") != std::string::npos;
    EXPECT_EQ(logged, c.logged) << c.value;
  }
}

TEST_F(CurrencyServiceTest, LegacyBalancesMoveOnceAndAreThenMarkedMigrated) {
  ASSERT_TRUE(Boot());
  GameData& before = GameDataService::Get().Data();
  before.SetRecord("hardCurrency", platform::json::Value::parse(R"({"amount":75,"migrated":false})"));
  before.SetRecord("softCurrency", platform::json::Value::parse(R"({"amount":0,"migrated":false})"));
  // This save holds the current balances of 20 and 100 beside the legacy records, so the next
  // start meets both. The expected 75 shows that the legacy amount replaces the balance; adding it
  // would give 95.
  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 75) << "75 replaces the 20 gems";
  EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), 100) << "an amount of 0 is only marked";
  GameData& data = GameDataService::Get().Data();
  // Once moved, the legacy record stays in the save with its amount cleared and its flag set, and
  // the flag is set even where there was nothing to move.
  EXPECT_EQ(data.FindRecord("hardCurrency")->dump(), R"({"amount":0,"migrated":true})");
  EXPECT_EQ(data.FindRecord("softCurrency")->dump(), R"({"amount":0,"migrated":true})");
  // One more gem makes the balance 76, so a legacy amount applied again at the next start would
  // show as a different number.
  Currencies().Add("HardCurrency", 1, "test");
  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 76) << "a second start changes nothing";

  // Absent, or null as an older build wrote a record it never made: nothing to move and nothing to say.
  GameDataService::Get().Data().SetRecord("hardCurrency", nullptr);
  GameDataService::Get().Data().RemoveRecord("softCurrency");
  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  BootSceneController::Reload();
  // Cleared after the old run has ended, so the messages checked below come from the new load.
  ClearLogs();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 76);
  // Goes through the whole log and not just the errors, because a warning or a note about a
  // missing legacy record would be wrong as well.
  for (const LogEntry& entry : logs()) {
    EXPECT_EQ(entry.message.find("hardCurrency"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("softCurrency"), std::string::npos) << entry.message;
  }
}

TEST_F(CurrencyServiceTest, SavedBalancesThatDoNotReadAreDroppedOneByOneOrKeptAsideWhole) {
  ASSERT_TRUE(Boot());
  struct Case {
    const char* name;
    const char* record;
    int gems;
    int coins;
    bool keptAside;
  };
  // A readable list with one bad entry loses that entry alone: gems become 0, not the starting 20,
  // and coins keep their 7. A record that is unreadable as a whole counts as no record, so the
  // starting 20 and 100 come back and the original is kept under another key.
  const Case cases[] = {
      {"one entry does not read",
       R"({"currencies":[{"id":"HardCurrency","value":"lots"},{"id":"SoftCurrency","value":7}]})", 0, 7,
       false},
      {"not an object", R"("oops")", 20, 100, true},
      {"its list is no list", R"({"currencies":5})", 20, 100, true},
  };
  for (const Case& c : cases) {
    // Saved as written, without this run's packers.
    GameDataService& save = GameDataService::Get();
    // With the packer still registered, Serialize would write the live balances over the record
    // planted below.
    save.UnregisterBeforeSerialize(CurrencyService::SAVE_PACKER_NAME);
    // Clears what an earlier case may have set aside, so a kept record found later belongs to this
    // case.
    save.Data().RemoveRecord("currencyData_unreadable");
    save.Data().SetRecord("currencyData", platform::json::Value::parse(c.record));
    ASSERT_TRUE(save.Serialize(false)) << c.name;
    ClearLogs();
    BootSceneController::Reload();
    ASSERT_TRUE(RunUntilLoaded()) << c.name;
    EXPECT_EQ(Currencies().GetBalance("HardCurrency"), c.gems) << c.name;
    EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), c.coins) << c.name;
    EXPECT_FALSE(loggedErrors().empty()) << c.name;
    const platform::json::Value* kept = GameDataService::Get().Data().FindRecord("currencyData_unreadable");
    EXPECT_EQ(kept != nullptr, c.keptAside) << c.name;
    if (kept != nullptr) {
      // The copy set aside has to equal the original value, so that nothing of the player's record
      // is lost.
      EXPECT_EQ(*kept, platform::json::Value::parse(c.record)) << c.name;
    }
  }
}

TEST_F(CurrencyServiceTest, GrantsAreIgnoredUnlessPositiveAndABlankActionIsLoggedInDevelopmentBuilds) {
  ASSERT_TRUE(Boot());
  TrackingDouble tracking;
  // Set after the boot, so the events of the start itself are not recorded.
  Hook<ITrackingHook>::Set(&tracking);
  int signals = 0;
  auto count =
      SignalBus::Handler<CurrencyUpdatedSignal>::FromLambda([&](const CurrencyUpdatedSignal&) { ++signals; });
  SignalBusService::Get().SignalBus().Subscribe(count, InvokeTime::Immediate);
  // Zeroed after subscribing, so that the count covers nothing but the grants that follow.
  signals = 0;
  Currencies().Add("SoftCurrency", 0, "test");
  Currencies().Add("SoftCurrency", -5, "test");
  EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), 100);
  EXPECT_EQ(signals, 0);
  EXPECT_TRUE(tracking.events.empty());
  ClearLogs();
  Currencies().Add("SoftCurrency", 10, " ");
  EXPECT_EQ(Currencies().GetBalance("SoftCurrency"), 110) << "the grant goes on";
  // A blank action is reported in development builds alone, so the expected number of errors
  // depends on the build. The guard below keeps the index valid when there are none.
  ASSERT_EQ(loggedErrors().size(), platform::Application::isDevelopmentBuild() ? 1u : 0u);
  if (!loggedErrors().empty()) {
    EXPECT_EQ(loggedErrors()[0], CurrencyService::ACTION_NOT_ASSIGNED);
  }
  // The list has not been cleared since the two ignored grants, so a size of 1 also proves that
  // they sent nothing.
  ASSERT_EQ(tracking.events.size(), 1u);
  EXPECT_EQ(tracking.events[0],
            "currencybalancechange currencytype=SoftCurrency diff=10 balance=110 action= ");
  // The handler captures a local counter by reference, so it is taken off the bus while that
  // counter still exists, with the same invoke time it was subscribed with.
  SignalBusService::Get().SignalBus().Unsubscribe(count, InvokeTime::Immediate);
}

TEST_F(CurrencyServiceTest, ASpendPlaysItsCurrencysSoundAndIsTrackedWithANegativeDiff) {
  ASSERT_TRUE(Boot());
  auto* provider = dynamic_cast<AudioMiddlewareProvider*>(AudioService::Get().Provider());
  ASSERT_NE(provider, nullptr);
  platform::audio::AudioMiddleware& audio = *provider->Middleware();
  TrackingDouble tracking;
  Hook<ITrackingHook>::Set(&tracking);
  // Returns the groups of the voices now playing and then stops them, so the next call reports
  // only what started in between. Calling it and dropping the result clears the slate.
  auto played = [&] {
    std::vector<std::string> groups;
    for (const auto& voice : audio.Voices()) groups.push_back(voice.group);
    audio.StopAll();
    return groups;
  };
  played();
  struct Case {
    const char* currency;
    int amount;
    const char* sound;
    const char* event;
  };
  // From the new player's 20 gems and 100 coins, 20 - 10 = 10 and 100 - 30 = 70 remain. Ten gems
  // are below the confirmation threshold, so the spend goes through without a popup.
  const Case cases[] = {
      {"HardCurrency", 10, "accent_hc_spend",
       "currencybalancechange currencytype=HardCurrency diff=-10 balance=10 action=test"},
      {"SoftCurrency", 30, "accent_sc",
       "currencybalancechange currencytype=SoftCurrency diff=-30 balance=70 action=test"},
  };
  for (const Case& c : cases) {
    tracking.events.clear();
    Currencies().TryDeduct(c.currency, c.amount, "test", CurrencyDeductOptions{});
    const auto groups = played();
    // The sound is searched for among the groups because others may be playing, while the tracked
    // events must match exactly.
    EXPECT_NE(std::find(groups.begin(), groups.end(), c.sound), groups.end()) << c.currency;
    EXPECT_EQ(tracking.events, std::vector<std::string>{c.event});
  }
  // A new player has no Xp, so some is granted first, and whatever that grant plays is cleared
  // before the spend. Silence passes too: the check is that neither gem nor coin sound is
  // borrowed.
  Currencies().Add("Xp", 5, "test");
  played();
  Currencies().TryDeduct("Xp", 5, "test", CurrencyDeductOptions{});
  for (const std::string& group : played())
    EXPECT_TRUE(group != "accent_sc" && group != "accent_hc_spend") << group;
}

TEST_F(CurrencyServiceTest, SpendsAskAtTheThresholdOutsideTutorialsAndReportOnlyThroughTheirCallbacks) {
  ASSERT_TRUE(Boot());
  Currencies().Add("HardCurrency", 100, "test");  // 120 gems
  std::vector<std::string> calls;
  CurrencyDeductOptions options;
  options.confirmCallback = [&] { calls.push_back("confirm"); };
  options.cancelCallback = [&] { calls.push_back("cancel"); };
  options.notEnoughCallback = [&] { calls.push_back("not enough"); };
  TutorialDouble tutorial;

  struct Case {
    const char* name;
    const char* currency;
    int amount;
    bool ignoreThreshold;
    bool inTutorial;
    bool asks;
  };
  const Case cases[] = {
      {"below the threshold", "HardCurrency", 49, false, false, false},
      {"at the threshold", "HardCurrency", 50, false, false, true},
      {"ignoring the threshold", "HardCurrency", 50, true, false, false},
      {"during a tutorial", "HardCurrency", 50, false, true, false},
      {"coins never ask", "SoftCurrency", 100, false, false, false},
  };
  for (const Case& c : cases) {
    // Adds the price first, so the balance always covers the spend and returns to its level
    // afterwards. For 49 gems it goes from 120 to 169 and back to 120.
    Currencies().Add(c.currency, c.amount, "refill");
    const int before = Currencies().GetBalance(c.currency);
    calls.clear();
    options.ignoreThreshold = c.ignoreThreshold;
    // Installed for this one spend and reset right after it, so the following cases run outside a
    // tutorial.
    if (c.inTutorial) Hook<ITutorialHook>::Set(&tutorial);
    Currencies().TryDeduct(c.currency, c.amount, "test", options);
    Hook<ITutorialHook>::Reset();
    // The threshold is inclusive: 49 gems go straight through and 50 ask. While the popup waits,
    // neither the balance nor the callbacks may move.
    if (c.asks) {
      EXPECT_EQ(Currencies().GetBalance(c.currency), before) << c.name << ": nothing before the answer";
      EXPECT_TRUE(calls.empty()) << c.name;
      Press(0);
    }
    EXPECT_EQ(Currencies().GetBalance(c.currency), before - c.amount) << c.name;
    // The confirm callback also runs when no popup was shown, so a caller can finish its purchase
    // there in both cases.
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"}) << c.name;
  }

  // A spend of 0 only confirms.
  calls.clear();
  Currencies().TryDeduct("HardCurrency", 0, "test", options);
  EXPECT_EQ(calls, std::vector<std::string>{"confirm"});

  // Cancelled: nothing spent.
  calls.clear();
  const int gems = Currencies().GetBalance("HardCurrency");
  options.ignoreThreshold = false;
  Currencies().TryDeduct("HardCurrency", 50, "test", options);
  Press(1);
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), gems);
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});

  // Confirmed after the balance fell below the amount: nothing spent, no confirm, the not-enough road.
  calls.clear();
  Currencies().TryDeduct("HardCurrency", 50, "test", options);
  ASSERT_TRUE(PopupOpen());
  // With 120 gems held this is 110, which leaves 10, too few for the 50 still waiting in the
  // popup.
  const int spendAll = Currencies().GetBalance("HardCurrency") - 10;
  CurrencyDeductOptions quiet = CurrencyDeductOptions::IgnoreAll();
  // IgnoreAll lets 110 gems go without a second question, although that is far above the
  // threshold. Its options carry none of this test's callbacks.
  Currencies().TryDeduct("HardCurrency", spendAll, "elsewhere", quiet);
  // Funds are checked again when the player answers, not just when the popup opens: 50 against 10
  // now fails, and the callback for a shortfall runs in place of confirm.
  Press(0);
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 10);
  EXPECT_EQ(calls, std::vector<std::string>{"not enough"});
}

TEST_F(CurrencyServiceTest, AShortfallCallsBackOrOpensTheNotEnoughPopupOfGemsWhileTheShopIsOn) {
  ASSERT_TRUE(Boot());
  ShopDouble shop;
  Hook<IShopSceneHook>::Set(&shop);
  std::vector<std::string> calls;

  // Asks for 25 with 20 held. Called without options, the spend is refused silently.
  Currencies().TryDeduct("HardCurrency", 25, "test");
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 20);
  EXPECT_FALSE(PopupOpen()) << "without options nothing at all";

  CurrencyDeductOptions options;
  options.notEnoughCallback = [&] { calls.push_back("not enough"); };
  Currencies().TryDeduct("HardCurrency", 25, "test", options);
  EXPECT_EQ(calls, std::vector<std::string>{"not enough"});

  // A new game switches the shop on at load (its condition group holds from the first start).
  EXPECT_TRUE(FeatureService::Get().IsFeatureEnabled("Shop"));
  FeatureService::Get().SetFeatureEnabled("Shop", false);
  // Without a callback a shortfall falls back to the popup, which is shown only while the shop
  // feature is on.
  options.notEnoughCallback = nullptr;
  Currencies().TryDeduct("HardCurrency", 25, "test", options);
  EXPECT_FALSE(PopupOpen()) << "the shop is off";

  FeatureService::Get().SetFeatureEnabled("Shop", true);
  Currencies().TryDeduct("SoftCurrency", 150, "test", options);
  const GenericPopupConfig* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText, "Not enough Coins");
  // Closed without a tap on its button, so the shop is not opened for coins and the list checked
  // at the end holds a single entry.
  PopupsSceneController::Get()->ClosePopup();
  Step(2);

  Currencies().TryDeduct("HardCurrency", 25, "test", options);
  popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText, "Not enough Gems");
  EXPECT_EQ(popup->contentText, "You need more gems. Get some in the shop!");
  ASSERT_NE(popup->extraContentTemplate, nullptr);
  auto* item = popup->extraContentTemplate->GetComponent<NotEnoughCurrencyItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->amountLabel->text(), "5") << "25 asked, 20 held";
  EXPECT_EQ(item->currencyImage->sprite(), "reward_gem");
  ASSERT_EQ(popup->buttonConfigs.size(), 1u);
  EXPECT_EQ(popup->buttonConfigs[0].text, "Get more");
  EXPECT_EQ(popup->buttonConfigs[0].type, PopupButton::Type::Positive);
  // The single button leads to the shop, so the player needs the close button or the background to
  // leave without going there.
  EXPECT_TRUE(popup->useCloseButton && popup->useBackgroundCloseButton);
  Press(0);
  EXPECT_EQ(shop.opened, std::vector<std::string>{"3 HardCurrency 1"});
  EXPECT_EQ(Currencies().GetBalance("HardCurrency"), 20);
}

TEST_F(CurrencyServiceTest, ThePopupsSayWhatIsMissingOrAsksForConfirmationInPlainEnglish) {
  ASSERT_TRUE(Boot());
  // Makes exactly 50 gems, enough to cover the spend and to reach the threshold, so the question
  // appears and not the shortfall popup.
  Currencies().Add("HardCurrency", 30, "test");
  Currencies().TryDeduct("HardCurrency", 50, "test", CurrencyDeductOptions{});
  const GenericPopupConfig* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText, "Attention");
  EXPECT_EQ(popup->contentText, "Spend 50 Gems?");
  ASSERT_EQ(popup->buttonConfigs.size(), 2u);
  EXPECT_EQ(popup->buttonConfigs[0].text, "Confirm");
  EXPECT_EQ(popup->buttonConfigs[0].type, PopupButton::Type::Negative);
  EXPECT_EQ(popup->buttonConfigs[1].text, "Cancel");
  EXPECT_EQ(popup->buttonConfigs[1].type, PopupButton::Type::Regular);
  // Cancelling keeps the 50 gems, which the amounts further down are counted against.
  Press(1);

  struct Case {
    CurrencyType type;
    int needed;
    const char* title;
    const char* content;
    const char* button;
    bool extra;
  };
  // Invalid has no currency name, so its title ends in a space and its text is empty, yet it still
  // carries the extra content. A failed real-money purchase has a text of its own and no missing
  // amount to show.
  const Case cases[] = {
      {CurrencyType::Invalid, 3, "Not enough ", "", "OK", true},
      {CurrencyType::SoftCurrency, 130, "Not enough Coins", "You need more coins. Get some in the shop!",
       "Get more", true},
      {CurrencyType::HardCurrency, 60, "Not enough Gems", "You need more gems. Get some in the shop!",
       "Get more", true},
      {CurrencyType::RealMoney, -1, "Purchase failed",
       "The purchase could not be completed. Please try again.", "OK", false},
  };
  for (const Case& c : cases) {
    int called = 0;
    ShowPurchaseFailurePopupCommand command(c.type, c.needed, [&] { ++called; });
    command.Execute();
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText, c.title);
    EXPECT_EQ(popup->contentText, c.content);
    ASSERT_EQ(popup->buttonConfigs.size(), 1u);
    EXPECT_EQ(popup->buttonConfigs[0].text, c.button);
    EXPECT_EQ(popup->extraContentTemplate != nullptr, c.extra) << c.title;
    Press(0);
    // The callback runs once per popup, whichever button text was shown.
    EXPECT_EQ(called, 1) << c.title;
  }
  // The amount is what is missing, not what was asked: 60 - 50 = 10.
  EXPECT_EQ(ShowPurchaseFailurePopupCommand(CurrencyType::HardCurrency, 60, {}).Amount(), 10);
  // A currency type without popup texts throws, where Invalid still gets a popup.
  EXPECT_THROW(ShowPurchaseFailurePopupCommand(CurrencyType::TokenCurrency, 1, {}).Execute(),
               std::out_of_range);
}

}  // namespace
}  // namespace hollin
