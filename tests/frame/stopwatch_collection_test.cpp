/*
 * Drives named stopwatches with a fake clock, so the times are exact and no real waiting is
 * needed.
 */
#include <gtest/gtest.h>

#include "frame/utils/stopwatch_collection.h"
#include "platform/engine/clock.h"

namespace hollin {
namespace {

TEST(StopwatchCollectionTest, ResumesAndReportsLongestFirstWithTheTotal) {
  platform::FakeClock clock;
  StopwatchCollection timings("Scenes initialise", clock);
  timings.Start("Hud");
  clock.AdvanceSeconds(0.1);
  timings.Start("World");
  clock.AdvanceSeconds(0.2);
  timings.Start("Hud");  // already running: goes on
  timings.Stop("Hud");
  clock.AdvanceSeconds(0.05);
  timings.Stop("World");
  timings.Stop("Shop");  // unknown: nothing
  // Hud ran for 100 + 200 ms before its stop and gains 10 here, World ran for 200 + 50. The total
  // adds the watches, so overlapping time counts twice: 310 + 250 = 560.
  timings.Start("Hud");  // resumes with its 300 ms
  clock.AdvanceSeconds(0.01);
  EXPECT_NEAR(timings.ElapsedMilliseconds("Hud"), 310, 1e-6) << "a running stretch counts";
  timings.Stop("Hud");
  clock.AdvanceSeconds(1);

  EXPECT_NEAR(timings.ElapsedMilliseconds("World"), 250, 1e-6);
  EXPECT_EQ(timings.Report(), "Scenes initialise:\nHud: 310 ms\nWorld: 250 ms\nTotal: 560 ms");
}

}  // namespace
}  // namespace hollin
