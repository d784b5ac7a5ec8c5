/*
 * Drives countdown labels with a shiftable clock and recording views, and checks the exact texts,
 * states and completions they produce. EndingIn builds a config relative to the provider's present
 * time, Setup renders at once, and Step or ShiftTime then moves time on. The views keep their
 * whole history, so a repeated or missing update shows up as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/time/cheatable_time_provider.h"
#include "frame/time/countdown_label.h"
#include "frame/time/countdown_label_with_states.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/time_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::TimeSpan;

class RecordingLabel final : public ICountdownLabelView {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  // Puts the language before the key, so a localized text such as "en:generic_completed" can be
  // told from a raw key.
  std::string Localize(const std::string& key) const override { return language + ":" + key; }

  std::vector<std::string> texts;
  std::string language = "en";
};

class RecordingStates final : public ICountdownStatesView {
 public:
  void ShowState(std::size_t index) override { shown.push_back(index); }
  std::vector<std::size_t> shown;
};

class CountdownLabelTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    StartService<SignalBusService>();
    StartService<TimeService>();
  }

  // The end date is fixed when this is called, and a negative value puts it in the past. The
  // callback captures the fixture, so a label must not outlive it.
  CountdownLabelConfig EndingIn(double seconds) {
    CountdownLabelConfig config;
    config.EndDate = provider.GetTime().UtcDateTime() + TimeSpan::FromSeconds(seconds);
    config.CompletedLocaKey = "generic_completed";
    config.OnCompleteAction = [this] { ++completions; };
    return config;
  }

  CheatableTimeProvider provider;
  RecordingLabel view;
  int completions = 0;
};

TEST_F(CountdownLabelTest, CountsDownEverySecondAndCompletesOnce) {
  CountdownLabel label(view);
  label.Setup(EndingIn(3.5), provider);
  // 3.5 s left shows as "4s": part of a second counts as a whole one.
  EXPECT_EQ(view.texts, std::vector<std::string>{"4s"});

  Step(2, 0.25);  // 3 s left
  EXPECT_EQ(view.texts.back(), "3s");
  Step(8, 0.25);  // 1 s left
  EXPECT_EQ(view.texts.back(), "1s");
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(label.GetFormattedRemainingTime(), "1s");

  Step(1, 0.25);
  // Eleven steps gave only five texts, so the view is not written on every step.
  EXPECT_EQ(view.texts, (std::vector<std::string>{"4s", "3s", "2s", "1s", "en:generic_completed"}));
  EXPECT_TRUE(label.IsCompleted());
  EXPECT_EQ(label.GetFormattedRemainingTime(), "en:generic_completed");

  Step(12, 0.25);
  EXPECT_EQ(view.texts.size(), 5u);
  EXPECT_EQ(completions, 1);
}

TEST_F(CountdownLabelTest, AnEndInThePastCompletesAtSetupAndWithoutAKeyShowsNothing) {
  CountdownLabel label(view);
  CountdownLabelConfig config = EndingIn(-10);
  // Without a key the completed text is empty, yet it is still written to the view once.
  config.CompletedLocaKey.clear();
  label.Setup(config, provider);

  EXPECT_EQ(view.texts, std::vector<std::string>{""});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(label.GetFormattedRemainingTime(), "");
}

TEST_F(CountdownLabelTest, RendersAgainOnALanguageChangeAndUsesTheConfiguredFormatter) {
  CountdownLabel label(view);
  // 7261 s is 2 h 1 min 1 s; the label shows the two largest units and drops the last second.
  CountdownLabelConfig config = EndingIn(2 * 3600 + 61);
  config.TimeFormatter = std::make_shared<TimeFormatterLetters>("T", "Std", "Min", "Sek");
  label.Setup(config, provider);
  EXPECT_EQ(view.texts.back(), "2Std 1Min");

  view.language = "de";
  // This formatter is process-wide and serves labels whose config brings none of their own.
  TimeFormatterLetters::SetCurrent(std::make_shared<TimeFormatterLetters>("T", "Std", "Min", "Sek"));
  CountdownLabel defaultFormatter(view);
  defaultFormatter.Setup(EndingIn(90), provider);
  EXPECT_EQ(view.texts.back(), "1Min 30Sek");
  // Puts the built-in letters back, which the check below needs and which keeps the German words
  // out of later tests.
  TimeFormatterLetters::SetCurrent(nullptr);

  // No step runs in between, so the call itself renders. The new letters show that the current
  // formatter is looked up again rather than kept from Setup.
  defaultFormatter.OnLanguageChanged();
  EXPECT_EQ(view.texts.back(), "1m 30s");
}

TEST_F(CountdownLabelTest, ADestroyedLabelStopsCounting) {
  {
    CountdownLabel label(view);
    label.Setup(EndingIn(5), provider);
  }
  // 7.5 s pass, well beyond the 5 s end, so a label still subscribed would have written and
  // completed.
  Step(30, 0.25);
  EXPECT_EQ(view.texts.size(), 1u);
  EXPECT_EQ(completions, 0);
}

TEST_F(CountdownLabelTest, StatesFollowTheTimeLeftAndATimeShiftAtOnce) {
  RecordingStates states;
  // The limits are in seconds, largest first. 7200 s left is above 3600 and gives state 0, 1800 s
  // gives state 1 and 30 s gives state 2.
  CountdownLabelWithStates label(view, states, {3600, 60, 0});
  label.Setup(EndingIn(2 * 3600), provider);
  EXPECT_EQ(states.shown, std::vector<std::size_t>{0});

  // No Step follows, so the label has to react to the shift itself.
  provider.ShiftTime(TimeSpan::FromMinutes(90));  // 30 min left
  EXPECT_EQ(states.shown, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(view.texts.back(), "30m 0s");

  provider.ShiftTime(TimeSpan::FromSeconds(29 * 60 + 30));  // 30 s left
  EXPECT_EQ(states.shown, (std::vector<std::size_t>{0, 1, 2}));

  // Runs past the end: completing reports no further state.
  Step(60, 1.0);
  EXPECT_TRUE(label.IsCompleted());
  EXPECT_EQ(states.shown, (std::vector<std::size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace hollin
