// The cooldown bars and the countdown label of the board's slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/time/time_formatter_letters.h"
#include "merge_board/slot_views/timers/cooldown_progress_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_board/slot_views/timers/slot_timers_config.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/merge_board/board_slot_components_fixture.h"

namespace hollin {
namespace {

using SlotTimerComponents = testing::BoardSlotComponentsFixture;

// The fill is 1 - left / total, held within 0..1: 30 of 120 gives 0.75, and 200 of 120 gives
// -0.67, shown as 0. A total of 0 counts as finished and is shown full.
TEST_F(SlotTimerComponents, ABarShowsTheTimeWaitedAndFillsOverTheTimeLeft) {
  struct Case {
    const char* name;
    float left, total;
    float shown;
    bool fills;
  };
  const Case cases[] = {
      {"a quarter left", 30, 120, 0.75f, true},
      {"no time left", 0, 120, 1, false},
      {"no total", 30, 0, 1, false},
      {"more left than the total", 200, 120, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& bar = Make<CooldownProgressComponent>();
    bar.Init(c.left, c.total);
    EXPECT_NEAR(bar.Fill(), c.shown, 1e-4);
    EXPECT_EQ(bar.IsFilling(), c.fills);
    bar.DespawnImmediately();
  }
  Wait(1);
  // A bar that is full from its Init never ran, so it asks for no refresh either.
  EXPECT_EQ(refreshes, 0);
}

// The secondary bar ends at 10 s and the main one at 30 s, and each adds exactly one refresh.
// After 5 + 5 + 19.75 s the main bar has 0.25 s left of 120, so it stands just below full; the
// long wait at the end shows that neither asks again.
TEST_F(SlotTimerComponents, ABarIsFullWhenItsTimeIsUpAndThenAsksForOneRefresh) {
  auto& bar = Make<CooldownProgressComponent>();
  auto& secondary = Make<CooldownProgressSecondaryComponent>();
  bar.Init(30, 120);
  secondary.Init(10, 10);
  Wait(5);
  EXPECT_NEAR(secondary.Fill(), 0.5f, 1e-3);
  Wait(5);
  EXPECT_FLOAT_EQ(secondary.Fill(), 1);
  EXPECT_EQ(refreshes, 1);
  Wait(19.75f);
  EXPECT_NEAR(bar.Fill(), 1 - 0.25f / 120, 1e-4);
  EXPECT_EQ(refreshes, 1);
  Wait(0.25f);
  EXPECT_FLOAT_EQ(bar.Fill(), 1);
  EXPECT_EQ(refreshes, 2);
  Wait(10);
  EXPECT_EQ(refreshes, 2);
}

// All four bars start with 4 s left of 8 and are interrupted after 2 s. Their first tweens would
// end 2 s later, well inside the 5.75 s wait, so one that survived would raise the refresh count.
// Only the restarted bar finishes, 6 s after its second Init.
TEST_F(SlotTimerComponents, ABarCutShortAsksForNoRefresh) {
  auto& despawned = Make<CooldownProgressComponent>();
  auto& stopped = Make<CooldownProgressComponent>();
  auto& filled = Make<CooldownProgressSecondaryComponent>();
  auto& restarted = Make<CooldownProgressComponent>();
  for (auto* bar : std::vector<ACooldownProgressComponent*>{&despawned, &stopped, &filled, &restarted})
    bar->Init(4, 8);
  Wait(2);
  despawned.DespawnImmediately();
  stopped.Stop();
  filled.SetFull();
  // A refresh computes the time again: the bar follows the new time, the old tween is gone.
  restarted.Init(6, 8);
  // Stop empties the bar, although it would have stood at 0.75 by then, and SetFull fills it;
  // neither counts as the time being up.
  EXPECT_FLOAT_EQ(stopped.Fill(), 0);
  EXPECT_FLOAT_EQ(filled.Fill(), 1);
  EXPECT_NEAR(restarted.Fill(), 0.25f, 1e-4);
  Wait(5.75f);
  EXPECT_EQ(refreshes, 0);
  Wait(0.25f);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(SlotTimerComponents, TheMainBarShowsTheLookOfAGeneratorOrOfATimeLock) {
  // A default-constructed config supplies the expected looks, so this test follows changes to
  // those defaults.
  const SlotTimersConfig values;
  auto& bar = Make<CooldownProgressComponent>();
  ASSERT_NE(bar.icon, nullptr);
  ASSERT_NE(bar.progress, nullptr);
  EXPECT_EQ(bar.progress->type(), platform::ui::ImageType::Filled);
  EXPECT_EQ(bar.progress->fillMethod(), platform::ui::FillMethod::Horizontal);
  bar.SetEnergy();
  EXPECT_EQ(bar.icon->sprite(), values.energySprite);
  EXPECT_EQ(bar.progress->color(), values.energyColor);
  bar.SetUnlock();
  EXPECT_EQ(bar.icon->sprite(), values.unlockSprite);
  EXPECT_EQ(bar.progress->color(), values.unlockColor);
}

// Formats a whole number of seconds with the game's own formatter at a depth of 2, so the expected
// texts keep its wording.
std::string Letters(int seconds) {
  CountdownLabelConfig config;
  config.Depth = 2;
  return TimeFormatterLetters::Current()->FormattedString(platform::TimeSpan::FromSeconds(seconds), config);
}

TEST_F(SlotTimerComponents, ACountdownShowsEachWholeSecondOnceAndAsksForOneRefreshAtTheEnd) {
  auto& countdown = Make<CountdownLabelComponent>();
  ASSERT_NE(countdown.countdownLabel, nullptr);
  // The label rounds up: 59.2 s left reads as 60 at first and reaches 0 only when the time is
  // really over.
  countdown.Init(59.2f);
  std::vector<std::string> shown = {countdown.countdownLabel->text()};
  // 600 frames of 0.1 s make 60 s, just past the end. Each frame is far shorter than a second, so
  // no text can be skipped, and only changes are recorded, which leaves 61 texts from 60 down to
  // 0.
  for (int frame = 0; frame < 600; ++frame) {
    Step(1, 0.1);
    if (countdown.countdownLabel->text() != shown.back()) shown.push_back(countdown.countdownLabel->text());
  }
  std::vector<std::string> expected;
  for (int second = 60; second >= 0; --second) expected.push_back(Letters(second));
  EXPECT_EQ(shown, expected);
  // The two literals pin the wording itself, which the list above cannot do because it comes from
  // the same formatter.
  EXPECT_EQ(shown.front(), "1m 0s");
  EXPECT_EQ(shown.back(), "0");
  EXPECT_EQ(refreshes, 1);
}

TEST_F(SlotTimerComponents, ACountdownWithNoTimeLeftIsEmptyAndOneDespawnedEndsSilently) {
  auto& countdown = Make<CountdownLabelComponent>();
  countdown.Init(5);
  EXPECT_EQ(countdown.countdownLabel->text(), Letters(5));
  // Starting again with 0 clears the text of the running countdown. The final count shows that
  // this asks for no refresh, and that the replaced 5 s countdown does not end later either.
  countdown.Init(0);
  EXPECT_EQ(countdown.countdownLabel->text(), "");
  countdown.Init(3);
  Wait(1);
  countdown.DespawnImmediately();
  // Long enough for the despawned countdown, which had 2 s left, to have ended.
  Wait(5);
  EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace hollin
