/*
 * Checks in which frame and phase a coroutine goes on after a wait, and in what order waits that
 * end in the same phase resume. The table-driven cases make a wait from inside a chosen phase of
 * frame 1 and compare the recorded Moment with the expected one. The other tests let coroutines
 * fill a log or note frame numbers while the driver steps, then compare the result. Each test
 * builds its FrameDriver first, because the constructor clears the loop and resets the clock that
 * the expected frame numbers count from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/cancellation.h"
#include "platform/engine/player_loop.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using test::FrameDriver;
using test::Moment;
using test::Now;

struct ResumeCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // only characters GoogleTest accepts there.
  std::string name;
  Timing startPhase;  // the phase of frame 1 the wait is made in
  // A factory and not a ready task: the wait has to be made inside startPhase, and a task built
  // with the table would be registered long before frame 1.
  std::function<Task<>()> wait;
  Moment expected;
  friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the function by value so that the coroutine's frame owns it after the calling poller has
// returned. The task it records for goes on inline, so Now() still reads the phase that ended the
// wait. `resumed` must outlive the coroutine.
Task<> WaitAndRecord(std::function<Task<>()> wait, Moment* resumed) {
  co_await wait();
  *resumed = Now();
}

class ResumePhaseTest : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(ResumePhaseTest, ResumesInTheAskedPhaseOfTheRightFrame) {
  FrameDriver frames;
  Moment resumed;
  // The poller runs in startPhase of frame 1 and the coroutine runs up to its wait within that
  // call. Nobody holds the task, hence Forget().
  FrameDriver::At(GetParam().startPhase, [&] { WaitAndRecord(GetParam().wait, &resumed).Forget(); });
  // The latest expected frame is 3, so four steps are enough. A wait that never ended would leave
  // frame 0 and no phase, which matches no case.
  frames.Steps(4);
  EXPECT_EQ(resumed.frame, GetParam().expected.frame);
  EXPECT_EQ(resumed.phase, GetParam().expected.phase);
}

// A yield takes the next run of its phase: from Update of frame 1, LateUpdate is still ahead and
// gives frame 1, while Update and Initialization have begun or passed and give frame 2. NextFrame
// always leaves the current frame, so from Initialization it passes over frame 1's Update.
// DelayFrames(2) made in frame 1 ends in 1 + 2 = 3, and DelayFrames(0) does not leave the phase.
// The FixedUpdate case needs the first step to run at least one fixed step.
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
  // The coroutine runs up to its Yield during the call, so calling it registers the wait. `name`
  // is copied into the frame, but `log` is reached through the closure, which must outlive the
  // task.
  auto record = [&](Timing timing, std::string name) -> Task<> {
    co_await Yield(timing);
    log.push_back(name);
  };
  // Listed out of phase order on purpose; braces evaluate left to right, so this is also the
  // registration order. Only the two Update entries depend on it, and update-1 must come first.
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

// Waits share pollers where they follow each other; a plain poller queued between two waits, before a
// frame or by a task resumed in the phase, must still run between them.
TEST(ResumeOrderTest, WaitsKeepTheirPlaceAmongThePhasesOtherPollers) {
  FrameDriver frames;
  std::vector<std::string> log;
  // Returning true ends a poller, so each call logs its name one time.
  auto once = [&](std::string name) {
    PlayerLoop::Add(Timing::Update, [&log, name] {
      log.push_back(name);
      return true;
    });
  };
  auto first = [&]() -> Task<> {
    for (int i = 0; i < 2; ++i) {
      co_await Yield(Timing::Update);
      log.push_back("first");
    }
  };
  auto second = [&]() -> Task<> {
    for (int i = 0; i < 2; ++i) {
      co_await Yield(Timing::Update);
      log.push_back("second");
      // Queued in frame 1 after `first` has yielded again and before `second` does, so frame 2
      // must run first, queued-in-run, second.
      if (i == 0) once("queued-in-run");
    }
  };
  Task<> a = first();
  once("queued-before");
  Task<> b = second();
  frames.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "queued-before", "second"}));
  log.clear();
  frames.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "queued-in-run", "second"}));
  EXPECT_TRUE(a.IsCompleted());
  EXPECT_TRUE(b.IsCompleted());
}

// A wait made in a phase goes to that phase's next run, even when the waits still ahead in this run
// were themselves made by a task resumed in the previous one.
TEST(ResumeOrderTest, AWaitMadeInAPhaseNeverJoinsTheWaitsStillAheadInIt) {
  FrameDriver frames;
  int yieldedAt = 0;
  auto slow = [&]() -> Task<> {
    // Made before any frame, so it ends in Update of frame 2, ahead of the wait `fast` made in
    // frame 1.
    co_await DelayFrames(2);
    PlayerLoop::Add(Timing::Update, [] { return true; });
    // Made in Update of frame 2 while the wait of `fast` is still to run there. Joining that one
    // would resume it in frame 2; the right frame is 3.
    co_await Yield(Timing::Update);
    yieldedAt = Time::frameCount;
  };
  auto fast = [&]() -> Task<> {
    // Never ends by itself; its last wait is dropped when the driver clears the loop.
    for (;;) co_await Yield(Timing::Update);
  };
  Task<> a = slow();
  PlayerLoop::Add(Timing::Update, [] { return true; });
  Task<> b = fast();
  frames.Steps(3);
  EXPECT_EQ(yieldedAt, 3);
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
  // Two steps more than the loop needs, so an extra resumption would show up in `seen`.
  frames.Steps(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(task.IsCompleted());
}

// Ended waits that nothing holds lend their storage to the next waits; one still held keeps its
// outcome, and every new wait starts pending with its own token.
TEST(ResumeOrderTest, AnEndedWaitStillHeldKeepsItsOutcomeWhileNewWaitsStart) {
  FrameDriver frames;
  CancellationTokenSource source;
  Task<> heldYield = Yield();
  Task<> heldNext = NextFrame();
  Task<> heldCanceled = NextFrame(Timing::Update, source.Token());
  std::vector<int> resumed;
  auto loop = [&]() -> Task<> {
    for (int i = 0; i < 4; ++i) {
      // The forgotten waits end with nobody holding them, which gives the awaited and later waits
      // ended storage to take over.
      Yield().Forget();
      NextFrame().Forget();
      if (i % 2 == 0) {
        co_await Yield();
      } else {
        co_await NextFrame();
      }
      resumed.push_back(Time::frameCount);
    }
  };
  Task<> looping = loop();
  // Cancelled before the first step, so heldCanceled ends as cancelled while the two waits without
  // a token complete normally.
  source.Cancel();
  frames.Steps(2);
  CancellationTokenSource late;
  std::vector<Task<>> fresh;
  // Even indexes get plain yields and odd ones waits on late's token, which the check by i % 2 at
  // the end relies on.
  for (int i = 0; i < 20; ++i) {
    fresh.push_back(Yield());
    fresh.push_back(NextFrame(Timing::Update, late.Token()));
  }
  auto heldKeepTheirOutcomes = [&] {
    EXPECT_TRUE(heldYield.IsCompleted() && !heldYield.IsCanceled());
    EXPECT_TRUE(heldNext.IsCompleted() && !heldNext.IsCanceled());
    EXPECT_TRUE(heldCanceled.IsCanceled());
  };
  heldKeepTheirOutcomes();
  for (const Task<>& task : fresh) EXPECT_FALSE(task.IsCompleted());
  late.Cancel();
  // Two steps came before, so the loop's four waits end in frames 1 to 4 and the fifth step is
  // spare.
  frames.Steps(3);
  heldKeepTheirOutcomes();
  EXPECT_EQ(resumed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(looping.IsCompleted());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_TRUE(fresh[i].IsCompleted());
    EXPECT_EQ(fresh[i].IsCanceled(), i % 2 == 1) << i;
  }
}

}  // namespace
}  // namespace platform::async
