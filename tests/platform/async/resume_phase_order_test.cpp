#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using test::FrameDriver;
using test::Moment;
using test::Now;

struct ResumeCase {
  std::string name;
  Timing startPhase;  // the phase of frame 1 the wait is made in
  std::function<Task<>()> wait;
  Moment expected;
  friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

Task<> WaitAndRecord(std::function<Task<>()> wait, Moment* resumed) {
  co_await wait();
  *resumed = Now();
}

class ResumePhaseTest : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(ResumePhaseTest, ResumesInTheAskedPhaseOfTheRightFrame) {
  FrameDriver frames;
  Moment resumed;
  FrameDriver::At(GetParam().startPhase, [&] { WaitAndRecord(GetParam().wait, &resumed).Forget(); });
  frames.Steps(4);
  EXPECT_EQ(resumed.frame, GetParam().expected.frame);
  EXPECT_EQ(resumed.phase, GetParam().expected.phase);
}

INSTANTIATE_TEST_SUITE_P(Waits, ResumePhaseTest,
                         ::testing::Values(ResumeCase{"YieldToLaterPhaseStaysInFrame",
                                                      Timing::Update,
                                                      [] { return Yield(Timing::LateUpdate); },
                                                      {1, Timing::LateUpdate}},
                                           ResumeCase{"YieldToOwnPhaseGoesToNextFrame",
                                                      Timing::Update,
                                                      [] { return Yield(Timing::Update); },
                                                      {2, Timing::Update}},
                                           ResumeCase{"YieldToEarlierPhaseGoesToNextFrame",
                                                      Timing::Update,
                                                      [] { return Yield(Timing::Initialization); },
                                                      {2, Timing::Initialization}},
                                           ResumeCase{"YieldFromInitializationToFixedUpdate",
                                                      Timing::Initialization,
                                                      [] { return Yield(Timing::FixedUpdate); },
                                                      {1, Timing::FixedUpdate}},
                                           ResumeCase{"NextFrameSkipsThePhaseStillAhead",
                                                      Timing::Initialization,
                                                      [] { return NextFrame(); },
                                                      {2, Timing::Update}},
                                           ResumeCase{"NextFrameFromLaterPhase",
                                                      Timing::LateUpdate,
                                                      [] { return NextFrame(Timing::LateUpdate); },
                                                      {2, Timing::LateUpdate}},
                                           ResumeCase{"EndOfFrameIsThisFrame",
                                                      Timing::Update,
                                                      [] { return WaitForEndOfFrame(); },
                                                      {1, Timing::PostLateUpdate}},
                                           ResumeCase{"EndOfFrameFromEndOfFrame",
                                                      Timing::PostLateUpdate,
                                                      [] { return WaitForEndOfFrame(); },
                                                      {2, Timing::PostLateUpdate}},
                                           ResumeCase{"DelayFramesCountsFramesAfterThisOne",
                                                      Timing::Update,
                                                      [] { return DelayFrames(2); },
                                                      {3, Timing::Update}},
                                           ResumeCase{"DelayFramesZeroGoesOnAtOnce",
                                                      Timing::Update,
                                                      [] { return DelayFrames(0); },
                                                      {1, Timing::Update}}),
                         [](const auto& info) { return info.param.name; });

TEST(ResumeOrderTest, WaitsMadeBeforeAFrameResumeInPhaseOrderThenRegistrationOrder) {
  FrameDriver frames;
  std::vector<std::string> log;
  auto record = [&](Timing timing, std::string name) -> Task<> {
    co_await Yield(timing);
    log.push_back(name);
  };
  std::vector<Task<>> tasks = {
      record(Timing::PostLateUpdate, "end"),  record(Timing::LateUpdate, "late"),
      record(Timing::Update, "update-1"),     record(Timing::FixedUpdate, "fixed"),
      record(Timing::Initialization, "init"), record(Timing::Update, "update-2"),
  };
  // Before any frame, the next frame is the first one.
  auto nextFrame = [&]() -> Task<> {
    co_await NextFrame(Timing::Update);
    log.push_back("next-frame");
  };
  tasks.push_back(nextFrame());
  frames.Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"init", "fixed", "update-1", "update-2", "next-frame", "late", "end"}));
}

TEST(ResumeOrderTest, ALoopOfYieldsResumesOncePerFrame) {
  FrameDriver frames;
  std::vector<int> seen;
  auto loop = [&]() -> Task<> {
    for (int i = 0; i < 3; ++i) {
      co_await Yield();
      seen.push_back(Time::frameCount);
    }
  };
  Task<> task = loop();
  frames.Steps(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace platform::async
