// The counters: currency counters show the visual balance from the signals (the shop's with its cap),
// and the energy widget's countdown, its "Full", its one-second refresh below the cap only, and the
// end of infinite energy with its fade and its sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_updated_signal.h"
#include "economy/energy/energy_updated_signal.h"
#include "economy/views/base_currency_view.h"
#include "economy/views/currency_offer_item_view.h"
#include "economy/views/energy_ui_view.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_service.h"
#include "merge_engine/energy/energy_manager.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::ui::Text;

// Builds counter widgets by hand on fresh UI objects and checks what they write to their labels.
// Signals fired on the bus are the input. Label text, show and hide events, played sounds and the
// decoration's active state are the result. The energy tests also own a manager with a small fixed
// config: a test changes the manager directly, then announces the change in a signal that carries
// the manager to the widget. Frames and the fake clock are moved by hand, so each expected
// countdown follows from the seconds a test has let pass.
Text& Label(const char* name) {
  return platform::ui::CreateUiObject(name).AddComponent<Text>();
}

class CountersTest : public testing::AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    // The tests reach the views through this bus, so it has to run before a test body adds a view.
    StartService<SignalBusService>();
  }
};

TEST_F(CountersTest, ACurrencyCounterShowsItsVisualBalanceAndTheShopsOneItsCap) {
  auto& view = platform::ui::CreateUiObject("Coins").AddComponent<CurrencyView>();
  view.currencyId = "SoftCurrency";
  view.label = &Label("CoinsLabel");
  Step();
  EXPECT_EQ(view.label->text(), "0");

  // The arguments after the id are balance, visual balance and delta. The label takes the middle
  // one, so it reads 100 while the stored balance is already 150.
  Bus().Fire(CurrencyUpdatedSignal("SoftCurrency", 150, 100, 50));
  EXPECT_EQ(view.label->text(), "100") << "50 still fly";
  Bus().Fire(CurrencyUpdatedSignal("HardCurrency", 7, 7, 7));
  EXPECT_EQ(view.label->text(), "100") << "another currency";
  Bus().Fire(CurrencyUpdatedSignal("SoftCurrency", 150, 150, 0));
  EXPECT_EQ(view.label->text(), "150") << "the last one landed";

  auto& shop = platform::ui::CreateUiObject("ShopGems").AddComponent<CurrencyOfferItemView>();
  shop.label = &Label("ShopLabel");
  shop.Setup("HardCurrency");
  shop.currencyCap = 500;
  shop.SetCurrencyBalance(120);
  EXPECT_EQ(shop.label->text(), "120/500");
  // A cap of 0 means no cap: the same balance of 120 is then written without the slash part.
  shop.currencyCap = 0;
  shop.SetCurrencyBalance(120);
  EXPECT_EQ(shop.label->text(), "120");
}

TEST(EnergyCountdownFormat, MinutesAndSecondsWithHoursDropped) {
  // 3700 s is one hour and 100 s; the hour is dropped and 100 s reads 01:40. Negative time is
  // clamped to 00:00.
  const std::pair<int64_t, const char*> cases[] = {
      {65, "01:05"}, {3700, "01:40"}, {0, "00:00"}, {-3, "00:00"}, {59, "00:59"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(EnergyUIView::FormatCountdown(seconds), text) << seconds;
}

class EnergyWidgetTest : public CountersTest {
 protected:
  // A key other than full_label comes back as itself, so a wrong lookup shows up in the label and
  // fails the comparison.
  struct Texts final : ILocalizedTextProvider {
    std::string GetLocalizedText(std::string_view key, const std::vector<std::string>&) const override {
      return key == "full_label" ? "Full" : std::string(key);
    }
  };
  // One missing charge out of 10 comes back after 60 s, which gives the 01:00 the countdown starts
  // from.
  struct Config final : IEnergyConfig {
    int MaxEnergyCap() const override { return 10; }
    int CoolDownTime() const override { return 60; }
    int ChargesPerCoolDownTime() const override { return 1; }
  };

  void SetUp() override {
    CountersTest::SetUp();
    StartAudio();
    StartService<TimeService>();
    // The hook points at a member of this fixture, which is why TearDown resets it before the
    // fixture is destroyed.
    Hook<ILocalizedTextProvider>::Set(&texts);
    manager = std::make_unique<EnergyManager>(config, std::nullopt);
    GameObject& root = platform::ui::CreateUiObject("Energy");
    view = &root.AddComponent<EnergyUIView>();
    view->chargesLabel = &Label("Charges");
    view->coolDownLabel = &Label("CoolDown");
    GameObject& decoration = platform::ui::CreateUiObject("Infinite", &root.transform());
    view->overrideWidgetCanvasGroup = &decoration.AddComponent<platform::ui::CanvasGroup>();
    view->overrideWidgetFadeDuration = 0.5f;
    // Both handlers append to one list, so a test can check the order of the events as well as
    // their number.
    view->showOverridden.Add(platform::Event<>::Handler::FromLambda([this] { events.push_back("show"); }));
    view->hideOverridden.Add(platform::Event<>::Handler::FromLambda([this] { events.push_back("hide"); }));
  }
  void TearDown() override {
    Hook<ILocalizedTextProvider>::Reset();
    CountersTest::TearDown();
  }
  // Passes the energy as it stands now, so call it after changing the manager, with diff matching
  // that change.
  void Signal(int diff) { Bus().Fire(EnergyUpdatedSignal(manager->currentEnergy(), diff, manager.get())); }
  // Real time and game time pass together.
  void Wait(int seconds) {
    // The clock jumps the whole span first, then the frames run: Wait(5) adds 5 s and steps 50
    // frames of 0.1 s.
    clock->AdvanceSeconds(seconds);
    Step(seconds * 10, 0.1);
  }
  std::string CoolDown() const { return view->coolDownLabel->text(); }
  bool DecorationShown() const { return view->overrideWidgetCanvasGroup->gameObject().activeSelf(); }

  testing::FakeClockScope clock;
  Texts texts;
  Config config;
  std::unique_ptr<EnergyManager> manager;
  EnergyUIView* view = nullptr;
  std::vector<std::string> events;
};

TEST_F(EnergyWidgetTest, BelowTheCapItCountsDownEverySecondAndAtTheCapItShowsFullAndStops) {
  Step();
  // The first frame reports the hidden state once, before a signal has arrived.
  EXPECT_EQ(events, std::vector<std::string>{"hide"});
  EXPECT_FALSE(DecorationShown());

  manager->ConsumeEnergy(1);
  Signal(-1);
  EXPECT_EQ(view->chargesLabel->text(), "9");
  EXPECT_EQ(CoolDown(), "01:00");
  Wait(5);
  EXPECT_EQ(CoolDown(), "00:55") << "refreshed every second";
  // 5 s and 55 s complete the 60 s cooldown, so the charge returns and 9 becomes 10 without
  // another call to Signal.
  Wait(55);
  EXPECT_EQ(view->chargesLabel->text(), "10");
  EXPECT_EQ(CoolDown(), "Full");

  // A marker text: a refresh during the next three seconds would overwrite it.
  view->coolDownLabel->set_text("unchanged");
  Wait(3);
  EXPECT_EQ(CoolDown(), "unchanged") << "no refresh at the cap";
}

TEST_F(EnergyWidgetTest,
       TheEndOfInfiniteEnergyFadesTheDecorationOutPlaysItsSoundOnceAndBringsTheCountdownBack) {
  Step();
  // Drops the hide event of the first frame, so the list holds just what infinite energy causes.
  events.clear();
  manager->AddInfiniteEnergyTime(3);
  Signal(0);
  EXPECT_TRUE(DecorationShown());
  EXPECT_TRUE(view->ShowingOverride());
  EXPECT_EQ(events, std::vector<std::string>{"show"});
  Step(2, 0.1);
  EXPECT_EQ(CoolDown(), "<color=#FF0000><mspace=0.45em>00:02</mspace></color>");
  // The result is dropped so that the count further down covers just the sounds of the Wait.
  TakePlaying();

  Wait(3);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
  EXPECT_FALSE(view->ShowingOverride());
  // No energy was consumed in this test, so the ordinary countdown comes back at the cap.
  EXPECT_EQ(CoolDown(), "Full");
  const std::vector<std::string> played = TakePlaying();
  EXPECT_EQ(std::count(played.begin(), played.end(), "notification_energybooster_expired"), 1);
  EXPECT_TRUE(DecorationShown()) << "still fading out";
  // These 0.6 s of frames outlast the whole 0.5 s fade, whatever part of it has already run.
  Step(6, 0.1);
  EXPECT_FALSE(DecorationShown()) << "hidden once faded out";
  EXPECT_FLOAT_EQ(view->overrideWidgetCanvasGroup->alpha, 0);
}

}  // namespace
}  // namespace hollin
