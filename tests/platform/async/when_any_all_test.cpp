/*
 * Checks how tasks are combined: WhenAny gives the index of the first to end, WhenAll waits for
 * the whole list, and WaitAtMost limits a wait in time. Helpers that end or fail after a set
 * number of frames fix the order of endings, and the time-out tests step 0.1 s of wall clock at a
 * time. Some tests also check that no fault went unobserved and no timer was left in the loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/unobserved.h"
#include "platform/async/when.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using namespace std::chrono_literals;
using test::FrameDriver;

Task<int> ValueAfter(int frames, int value) {
  co_await DelayFrames(frames);
  co_return value;
}

Task<> FailAfter(int frames, std::string message) {
  co_await DelayFrames(frames);
  throw std::runtime_error(message);
}

class WhenTest : public test::AsyncTest {};

TEST_F(WhenTest, WhenAnyGivesTheFirstToEndAndLeavesTheOthersRunning) {
  Task<int> slow = ValueAfter(3, 1);
  Task<> fast = FailAfter(1, "fast");
  // `fast` ends in frame 1, the unnamed task in frame 2 and `slow` in frame 3, so the answer is
  // index 1.
  Task<std::size_t> any = WhenAny({slow, fast, ValueAfter(2, 3)});
  frames_.Step();
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.GetResult(), 1u);  // a fault ends a task too; WhenAny does not rethrow it
  EXPECT_THROW(fast.GetResult(), std::runtime_error);
  frames_.Steps(2);
  EXPECT_EQ(slow.GetResult(), 1);
  EXPECT_EQ(unobserved_, 0);
}

TEST_F(WhenTest, WhenAnyOfEndedTasksPicksTheLowestIndexInsideTheCall) {
  // Index 0 is still pending, while 1 and 2 have ended already; the lower of those two wins.
  Task<std::size_t> any = WhenAny({ValueAfter(1, 0), Task<>::CompletedTask(), Task<>::Canceled()});
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.GetResult(), 1u);
  EXPECT_EQ(WhenAny(std::vector<Task<int>>{ValueAfter(2, 0), ValueAfter(1, 0)}).IsCompleted(), false);
  EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

TEST_F(WhenTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFault) {
  std::vector<std::string> log;
  auto join = [&](std::vector<Task<>> tasks) -> Task<> {
    try {
      co_await WhenAll(std::move(tasks));
      log.push_back("all done at " + std::to_string(Time::frameCount));
    } catch (const std::runtime_error& error) {
      log.push_back(std::string(error.what()) + " at " + std::to_string(Time::frameCount));
    }
  };
  // "third" fails first, in frame 1, and "second" in frame 2, but the value task holds the join
  // until frame 3. The fault reported is then the first in list order, not in time, and it also
  // wins over the cancelled task.
  Task<> joined = join({ValueAfter(3, 0), FailAfter(2, "second"), FailAfter(1, "third"), Task<>::Canceled()});
  frames_.Steps(2);
  EXPECT_TRUE(log.empty());
  frames_.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"second at 3"}));
  // With no fault in the list, a cancelled task makes the whole join cancelled.
  Task<> canceledOnly = WhenAll({Task<>::Canceled(), Task<>::CompletedTask()});
  EXPECT_TRUE(canceledOnly.IsCanceled());
  EXPECT_TRUE(WhenAll({}).IsCompleted());
  EXPECT_EQ(unobserved_, 0);
}

TEST_F(WhenTest, WhenAllOfValuesKeepsTheListOrder) {
  // The second task ends a frame earlier, yet its value stays in second place.
  Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{ValueAfter(2, 1), ValueAfter(1, 2)});
  frames_.Steps(2);
  ASSERT_TRUE(values.IsCompleted());
  EXPECT_EQ(values.GetResult(), (std::vector<int>{1, 2}));
}

// Work raced against a time-out on a linked token: the time-out cancels the work; the work finishing
// first is awaited so that its fault comes through.
Task<std::string> WithTimeout(Task<int> (*work)(CancellationToken), std::chrono::milliseconds limit) {
  CancellationTokenSource timeout;
  // Cancelling `timeout` cancels this token too, so one call stops both the timer and the work.
  CancellationTokenSource linked = CancellationTokenSource::CreateLinked({timeout.Token()});
  Task<int> running = work(linked.Token());
  std::size_t first =
      co_await WhenAny(running, Delay(limit, DelayType::Realtime, Timing::Update, timeout.Token()));
  // Done before looking at the winner, as either side may be left over: the timer if the work won,
  // the work if the timer did. A task that has ended keeps its outcome.
  timeout.Cancel();
  if (first != 0) co_return std::string("timed out");
  co_return std::to_string(co_await running);
}

Task<int> Quick(CancellationToken token) {
  co_await Delay(100ms, DelayType::Realtime, Timing::Update, token);
  co_return 5;
}

Task<int> Slow(CancellationToken token) {
  co_await Delay(10s, DelayType::Realtime, Timing::Update, token);
  co_return 6;
}

TEST_F(WhenTest, ATimeOutRaceEndsWithTheWorkOrTheTimeOut) {
  Task<std::string> quick = WithTimeout(&Quick, 500ms);
  Task<std::string> slow = WithTimeout(&Slow, 500ms);
  // Six steps make 0.6 s: past the 100 ms work and the 500 ms limit, far short of the 10 s work.
  frames_.Steps(6, 0.1);
  EXPECT_EQ(quick.GetResult(), "5");
  EXPECT_EQ(slow.GetResult(), "timed out");
  EXPECT_EQ(PlayerLoop::PendingCount(Timing::Update), 0u);  // the losers were cancelled, not left behind
}

TEST_F(WhenTest, WaitAtMostTellsWhetherTheWorkEndedInTimeAndStopsItsTimer) {
  Task<bool> quick = WaitAtMost(Delay(100ms, DelayType::Realtime), 10s, DelayType::Realtime);
  frames_.Steps(2, 0.1);
  ASSERT_TRUE(quick.IsCompleted());
  EXPECT_TRUE(quick.GetResult());
  EXPECT_EQ(PlayerLoop::PendingCount(Timing::Update), 0u);  // the 10 s timer is not left behind

  // Keeps the two 10 s delays going until the test ends them itself, so neither can finish within
  // the steps below.
  CancellationTokenSource never;
  CancellationTokenSource caller;
  Task<bool> slow =
      WaitAtMost(Delay(10s, DelayType::Realtime, Timing::Update, never.Token()), 500ms, DelayType::Realtime);
  Task<bool> cancelled = WaitAtMost(Delay(10s, DelayType::Realtime, Timing::Update, never.Token()), 10s,
                                    DelayType::Realtime, Timing::Update, caller.Token());
  caller.Cancel();
  frames_.Steps(6, 0.1);
  EXPECT_FALSE(slow.GetResult());
  // The caller's cancellation reads as "not ended in time" and does not throw.
  EXPECT_FALSE(cancelled.GetResult());
  // WaitAtMost gives up waiting but does not stop the work, so the two long delays are ended here.
  never.Cancel();
}

}  // namespace
}  // namespace platform::async
