// What skipping the rest of a mission's time phase costs.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

// Checks a cost worked out from an hourly price and the seconds left, using a table of inputs and
// one tutorial run. The same configuration object serves throughout, so each case sets its own
// price before asking.
struct TutorialDouble final : ITutorialHook {
  bool IsTutorialRunning() const override { return true; }
};

using TimeObjectiveSkipCost = platform::testing::EngineFixture;

TEST_F(TimeObjectiveSkipCost, RoundsUpTheHoursLeftAndIsFreeDuringATutorial) {
  struct Case {
    float perHour;
    float secondsLeft;
    int gems;
  };
  // 90 minutes at 10 an hour is 1.5 * 10 = 15, and one second still costs a whole gem. No time
  // left or a NaN price gives 0, while 1e30 stops at the largest int.
  const std::vector<Case> cases = {{10, 90 * 60, 15},
                                   {10, 1, 1},
                                   {12, 15 * 60, 3},
                                   {12, 0, 0},
                                   {12, -30, 0},
                                   {std::numeric_limits<float>::quiet_NaN(), 600, 0},
                                   {1e30f, 3600, std::numeric_limits<int>::max()}};
  SkipTimeObjectiveCostConfiguration config;
  for (const Case& c : cases) {
    config.baseCostPerHour = c.perHour;
    EXPECT_EQ(config.GetTimeObjectiveSkipCost(c.secondsLeft), c.gems) << c.perHour << " " << c.secondsLeft;
  }

  TutorialDouble tutorial;
  Hook<ITutorialHook>::Set(&tutorial);
  config.baseCostPerHour = 10;
  EXPECT_EQ(config.GetTimeObjectiveSkipCost(90 * 60), 0);
  // The hook holds the address of a local, so it must be cleared before that object goes out of
  // scope.
  Hook<ITutorialHook>::Reset();
}

}  // namespace
}  // namespace hollin
