/*
 * Checks in which frame a delay or a condition wait completes, for the different clocks it can
 * follow. The table-driven test starts one delay, steps frames of a fixed wall-clock length and
 * notes the first frame that finds it complete. The remaining tests cover the edges: the frame of
 * the call, durations of zero or less, fixed steps, and how often a predicate runs. Time moves by
 * explicit steps of the FrameDriver, so the frame numbers are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "platform/async/awaiters.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using namespace std::chrono_literals;
using test::FrameDriver;

struct ClockCase {
  std::string name;
  // A function and not a finished task, because the cases are built when the suite is registered,
  // while the delay has to start after the test has its frame driver and time scale.
  std::function<Task<>()> delay;
  float timeScale;
  double frameSeconds;  // wall clock per frame
  int expectedFrame;    // the frame that completes the delay; 0 = never within 60 frames
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class DelayClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(DelayClockTest, CompletesOnItsClock) {
  FrameDriver frames;
  Time::timeScale = GetParam().timeScale;
  Task<> delay = GetParam().delay();
  int completedAt = 0;
  // Stops at the first completed frame. If the limit is reached, completedAt stays 0, which is how
  // a case states that its delay does not complete.
  for (int frame = 1; frame <= 60 && completedAt == 0; ++frame) {
    frames.Step(GetParam().frameSeconds);
    if (delay.IsCompleted()) completedAt = frame;
  }
  EXPECT_EQ(completedAt, GetParam().expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, DelayClockTest,
    ::testing::Values(
        ClockCase{"GameTime", [] { return Delay(1000ms); }, 1.0f, 0.25, 4},
        ClockCase{"GameTimeAtHalfSpeed", [] { return Delay(1000ms); }, 0.5f, 0.25, 8},
        ClockCase{"GameTimeStoppedByTimeScaleZero", [] { return Delay(1000ms); }, 0.0f, 0.25, 0},
        ClockCase{"UnscaledGoesOnAtTimeScaleZero", [] { return Delay(1000ms, DelayType::UnscaledDeltaTime); },
                  0.0f, 0.25, 4},
        ClockCase{"RealtimeGoesOnAtTimeScaleZero", [] { return Delay(1000ms, DelayType::Realtime); }, 0.0f,
                  0.25, 4},
        // A long frame counts fully on the wall clock but only up to the clamp in frame time.
        ClockCase{"UnscaledIsClampedPerFrame", [] { return Delay(1000ms, DelayType::UnscaledDeltaTime); },
                  1.0f, 1.0, 4},
        ClockCase{"RealtimeIsNotClamped", [] { return Delay(1000ms, DelayType::Realtime); }, 1.0f, 1.0, 1},
        // Fifty float frames of 0.02 s sum a hair below one second.
        ClockCase{"FloatFramesReachRoundDurations", [] { return DelaySeconds(1.0f); }, 1.0f, 0.02, 50},
        ClockCase{"TimeSpanDuration", [] { return Delay(TimeSpan::FromMilliseconds(500)); }, 1.0f, 0.25, 2}),
    [](const auto& info) { return info.param.name; });

TEST(DelayTest, TheFrameOfTheCallDoesNotCount) {
  FrameDriver frames;
  Task<> delay;
  // Starting from inside a phase puts the call in the middle of frame 1. That frame's 0.25 s is
  // left out, so the 500 ms are made up by frames 2 and 3.
  FrameDriver::At(Timing::Initialization, [&] { delay = Delay(500ms); });
  frames.Step(0.25);  // the call's own frame
  frames.Step(0.25);
  EXPECT_FALSE(delay.IsCompleted());
  frames.Step(0.25);
  EXPECT_TRUE(delay.IsCompleted());
}

TEST(DelayTest, ZeroDurationCompletesInsideTheCall) {
  FrameDriver frames;
  EXPECT_TRUE(Delay(0ms).IsCompleted());
  EXPECT_TRUE(Delay(-5ms, DelayType::Realtime).IsCompleted());
}

TEST(DelayTest, FixedTimingCountsFixedSteps) {
  FrameDriver frames;
  Task<> delay = Delay(100ms, DelayType::DeltaTime, Timing::FixedUpdate);
  // 100 ms are five fixed steps: the first two frames bring four of them, and the third frame
  // brings the fifth.
  frames.Step(0.04);  // two fixed steps of 0.02 s
  frames.Step(0.04);
  EXPECT_FALSE(delay.IsCompleted());
  frames.Step(0.04);  // the fifth step
  EXPECT_TRUE(delay.IsCompleted());
}

TEST(WaitUntilTest, ChecksAtTheCallThenOncePerFrameInItsPhase) {
  FrameDriver frames;
  int calls = 0;
  bool open = false;
  Task<> wait = WaitUntil(
      [&] {
        ++calls;
        return open;
      },
      Timing::LateUpdate);
  // One check is made in the call itself. Two frames bring the count to 3, the frame that finds it
  // open makes it 4, and the frame after that must not call the predicate again.
  EXPECT_EQ(calls, 1);
  frames.Steps(2);
  EXPECT_EQ(calls, 3);
  open = true;
  frames.Step();
  EXPECT_TRUE(wait.IsCompleted());
  frames.Step();
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(WaitWhile([] { return false; }).IsCompleted());
}

TEST(WaitUntilTest, AThrowingPredicateFaultsTheWait) {
  FrameDriver frames;
  int calls = 0;
  Task<> wait = WaitWhile([&] {
    // The first call happens inside WaitWhile and has to succeed. Throwing on the second puts the
    // exception in a frame's poll, where it must be stored in the task and not escape from Step.
    if (++calls == 2) throw std::runtime_error("broken");
    return true;
  });
  frames.Step();
  ASSERT_TRUE(wait.IsFaulted());
  EXPECT_THROW(wait.GetResult(), std::runtime_error);
}

}  // namespace
}  // namespace platform::async
