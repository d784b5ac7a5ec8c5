/*
 * Checks when the frames of suspended coroutines are destroyed once nothing can resume them: on
 * clearing the loop, on losing the last copy of a completion source, but not while a source is
 * kept. A FrameGuard local in each coroutine raises a shared counter as its frame goes, while the
 * tasks stay held and can still be asked whether they completed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/async/awaiters.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/unobserved.h"
#include "platform/async/when.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using namespace std::chrono_literals;
using test::FrameDriver;

// Counts the frames that are freed: a local of the coroutine lives as long as its frame.
struct FrameGuard {
  int* freed;
  ~FrameGuard() { ++*freed; }
};

Task<> ForeverOnTheLoop(int* freed) {
  FrameGuard guard{freed};
  // The condition never holds, so this wait can only go by being dropped from the loop.
  co_await WaitUntil([] { return false; });
}

Task<> Awaiting(Task<> inner, int* freed) {
  FrameGuard guard{freed};
  co_await inner;
}

Task<> OnSource(Task<> pending, int* freed) {
  FrameGuard guard{freed};
  co_await pending;
}

TEST(ShutdownTest, ClearingTheLoopFreesSuspendedFramesAndTheirAwaitersOnce) {
  FrameDriver frames;
  int freed = 0;
  Task<> forever = ForeverOnTheLoop(&freed);
  Task<> chain = Awaiting(Awaiting(forever, &freed), &freed);
  Task<std::size_t> race = WhenAny({forever, Delay(1h)});
  Task<> joined = WhenAll({forever, chain});
  frames.Steps(2);
  EXPECT_EQ(freed, 0);
  PlayerLoop::Clear();
  // One ForeverOnTheLoop frame and two nested Awaiting frames make 3; the WhenAny and WhenAll
  // tasks carry no guard.
  EXPECT_EQ(freed, 3);
  // Nothing can resume them now; they stay pending for good, and a late await is freed at once.
  EXPECT_FALSE(forever.IsCompleted());
  EXPECT_FALSE(chain.IsCompleted());
  EXPECT_FALSE(race.IsCompleted());
  EXPECT_FALSE(joined.IsCompleted());
  Task<> late = Awaiting(forever, &freed);
  EXPECT_EQ(freed, 4);
  EXPECT_FALSE(late.IsCompleted());
}

TEST(ShutdownTest, ADroppedCompletionSourceFreesItsAwaiters) {
  FrameDriver frames;
  int freed = 0;
  Task<> waiting;
  {
    TaskCompletionSource<> source;
    waiting = OnSource(source.task(), &freed);
    // Both copies go at the end of this scope, and only then may the awaiter be freed.
    TaskCompletionSource<> copy = source;
  }
  EXPECT_EQ(freed, 1);
  EXPECT_FALSE(waiting.IsCompleted());
}

TEST(ShutdownTest, AKeptCompletionSourceKeepsItsAwaiters) {
  FrameDriver frames;
  int freed = 0;
  TaskCompletionSource<> source;
  Task<> waiting = OnSource(source.task(), &freed);
  PlayerLoop::Clear();
  EXPECT_EQ(freed, 0);
  EXPECT_TRUE(source.TrySetResult());
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(waiting.IsCompleted());
}

}  // namespace
}  // namespace platform::async
