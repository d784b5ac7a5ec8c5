// What skipping a time lock or a cooldown costs, and what a broken cost per hour gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/configs/skip_time_lock_cost_configuration.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using TimeSkipCost = platform::testing::EngineFixture;

TEST_F(TimeSkipCost, LocksAndCooldownsCostTheSameForTheSameWait) {
  SkipTimeLockCostConfiguration lock;
  lock.baseCostPerHour = 12;
  SkipGeneratorCooldownCostConfiguration cooldown;
  cooldown.baseCostPerHour = 12;
  // At 12 per hour one gem covers 300 seconds, and a started gem is charged in full: 60 s is 0.2
  // and 90 s is 0.3, both 1; 301 s is just over 1, so 2; three hours are exactly 36.
  const std::vector<std::pair<int64_t, int>> cases = {{60, 1}, {90, 1}, {301, 2}, {3 * 3600, 36}};
  for (const auto& [seconds, gems] : cases) {
    EXPECT_EQ(lock.GetTimeLockSkipCost(seconds), gems) << seconds;
    EXPECT_EQ(cooldown.GetGeneratorSkipCost(seconds), gems) << seconds;
  }
}

TEST_F(TimeSkipCost, ABrokenCostPerHourIsClampedAndLoggedOncePerConfiguration) {
  struct Case {
    float perHour;
    int gems;
  };
  // The wait is one hour, so the cost equals the rate before clamping. NaN and negative rates give
  // 1, and rates too large for an int give its maximum. 1e30 is clamped too but is finite and
  // positive, so it logs nothing.
  const std::vector<Case> cases = {{std::numeric_limits<float>::quiet_NaN(), 1},
                                   {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                                   {-12, 1},
                                   {1e30f, std::numeric_limits<int>::max()}};
  for (const Case& c : cases) {
    SkipTimeLockCostConfiguration lock;
    lock.baseCostPerHour = c.perHour;
    ClearLogs();
    EXPECT_EQ(lock.GetTimeLockSkipCost(3600), c.gems) << c.perHour;
    // A second call with another wait would add a second error if the configuration did not
    // remember that it had already logged.
    lock.GetTimeLockSkipCost(60);
    const std::vector<std::string> errors = loggedErrors();
    const bool broken = !std::isfinite(c.perHour) || c.perHour < 0;
    EXPECT_EQ(errors.size(), broken ? 1u : 0u) << c.perHour;
    if (broken) {
      EXPECT_NE(errors[0].find("SkipTimeLockCostConfiguration"), std::string::npos) << errors[0];
    }
  }
}

}  // namespace
}  // namespace hollin
