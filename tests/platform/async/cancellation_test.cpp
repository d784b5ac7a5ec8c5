/*
 * Checks how a cancellation travels from a source through its token to waits, callbacks and linked
 * sources. LongWait is the probe: it parks on a long delay, records the moment the await throws
 * and passes the exception on, so a test can check both the time and the task's final state. Waits
 * notice a cancelled token when their phase polls it, while callbacks and linked sources react
 * inside Cancel itself. Deadlines set with CancelAfter need frames to be stepped before they fire.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/cancellation.h"
#include "platform/async/unobserved.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using namespace std::chrono_literals;
using test::FrameDriver;
using test::Moment;
using test::Now;

// Records where the await threw, then lets the cancellation end the task.
Task<> LongWait(CancellationToken token, std::optional<Moment>* threwAt) {
  // Ten seconds is far longer than the frames these tests step, so the cancellation is what ends
  // the wait. The caller's optional is written through a pointer and has to live as long as the
  // task.
  try {
    co_await Delay(10s, DelayType::DeltaTime, Timing::Update, token);
  } catch (const OperationCanceledException&) {
    *threwAt = Now();
    // Rethrowing is what makes the task end as cancelled. Swallowing the exception here would let
    // it complete normally.
    throw;
  }
}

class CancellationTest : public test::AsyncTest {};

TEST_F(CancellationTest, AnAlreadyCancelledTokenThrowsAtTheAwaitInsideTheCall) {
  CancellationTokenSource source;
  source.Cancel();
  std::optional<Moment> threwAt;
  // No frame is stepped: the coroutine runs inside the call up to its first suspension, and a
  // cancelled token makes the await throw before it suspends.
  Task<> task = LongWait(source.Token(), &threwAt);
  EXPECT_TRUE(threwAt.has_value());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_THROW(task.GetResult(), OperationCanceledException);
}

// One moment of cancelling and the frame and phase in which the waiting task should see it.
struct CancelDuringCase {
  std::string name;
  Timing cancelPhase;  // in frame 2
  Moment expected;     // where the Update wait throws
  friend void PrintTo(const CancelDuringCase& c, std::ostream* os) { *os << c.name; }
};

class CancelDuringAwaitTest : public ::testing::TestWithParam<CancelDuringCase> {};

TEST_P(CancelDuringAwaitTest, IsSeenAtTheWaitsNextPoll) {
  FrameDriver frames;
  CancellationTokenSource source;
  std::optional<Moment> threwAt;
  Task<> task = LongWait(source.Token(), &threwAt);
  frames.Step();
  // Frame 1 is over, so the cancel is queued for its phase in frame 2. The two steps that follow
  // run frames 2 and 3, enough for either case.
  FrameDriver::At(GetParam().cancelPhase, [&] { source.Cancel(); });
  frames.Steps(2);
  ASSERT_TRUE(threwAt.has_value());
  EXPECT_EQ(*threwAt, GetParam().expected);
  EXPECT_TRUE(task.IsCanceled());
}

// The wait polls in Update. A cancel in Initialization of frame 2 comes before that poll and is
// seen in the same frame; one in LateUpdate comes after it and waits for Update of frame 3.
INSTANTIATE_TEST_SUITE_P(
    Phases, CancelDuringAwaitTest,
    ::testing::Values(CancelDuringCase{"BeforeTheWaitsPhase", Timing::Initialization, {2, Timing::Update}},
                      CancelDuringCase{"AfterTheWaitsPhase", Timing::LateUpdate, {3, Timing::Update}}),
    [](const auto& info) { return info.param.name; });

// The inner scope ends the source and everything local to the wait before the count is read, so a
// report made on destruction would be counted too.
TEST_F(CancellationTest, ACanceledTaskIsNotAnUnobservedFault) {
  {
    CancellationTokenSource source;
    std::optional<Moment> threwAt;
    LongWait(source.Token(), &threwAt).Forget();
    source.Cancel();
    frames_.Step();
    EXPECT_TRUE(threwAt.has_value());
  }
  EXPECT_EQ(unobserved_, 0);
}

// The handles are kept in variables because a registration ends with its handle: "scoped" is
// removed by leaving its block, just as "dropped" is by Dispose. The second Cancel runs nothing
// again, and registering on a token that is already cancelled calls back at once, inside Register.
TEST_F(CancellationTest, CallbacksRunInRegistrationOrderUntilDisposed) {
  CancellationTokenSource source;
  std::vector<std::string> calls;
  Registration first = source.Token().Register([&] { calls.push_back("first"); });
  Registration dropped = source.Token().Register([&] { calls.push_back("dropped"); });
  Registration third = source.Token().Register([&] { calls.push_back("third"); });
  dropped.Dispose();
  {
    Registration scoped = source.Token().Register([&] { calls.push_back("scoped"); });
  }
  source.Cancel();
  source.Cancel();
  Registration late = source.Token().Register([&] { calls.push_back("late"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST_F(CancellationTest, NoneNeverCancels) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  EXPECT_TRUE(CancellationTokenSource().Token().CanBeCanceled());
}

TEST_F(CancellationTest, CancelAfterRunsOnRealTimeAndOutlivesItsSource) {
  Time::timeScale = 0;  // game time stands still; the deadline does not
  CancellationToken token;
  {
    CancellationTokenSource source;
    // The token is kept past its source, whose block ends before the deadline. The deadline must
    // therefore not depend on the source object.
    token = source.Token();
    source.CancelAfter(500ms);
  }
  bool seenInUpdate = false;
  // Two frames of 0.2 s make 0.4 s, still short of the 500 ms deadline.
  frames_.Steps(2, 0.2);
  EXPECT_FALSE(token.IsCancellationRequested());
  FrameDriver::At(Timing::Update, [&] { seenInUpdate = token.IsCancellationRequested(); });
  frames_.Step(0.2);  // 0.6 s: cancelled at the start of the frame
  // Reading the flag from within Update shows that the deadline is handled earlier in the frame,
  // so waits polling in Update see it without a frame's delay.
  EXPECT_TRUE(seenInUpdate);
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(CancellationTest, CancelAfterAgainMovesTheDeadline) {
  CancellationTokenSource source;
  source.CancelAfter(200ms);
  source.CancelAfter(600ms);
  // At 0.4 s the first deadline of 200 ms has long passed, so the source would be cancelled
  // already if the second call had added a deadline instead of replacing it.
  frames_.Steps(2, 0.2);
  EXPECT_FALSE(source.IsCancellationRequested());
  frames_.Step(0.2);
  EXPECT_TRUE(source.IsCancellationRequested());
}

struct LinkCase {
  std::string name;
  int cancel;  // 0 = outer, 1 = timeout, 2 = the linked source itself
  bool linkedCanceled;
  bool outerCanceled;
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class LinkedTokenTest : public ::testing::TestWithParam<LinkCase> {};

// Cancellation runs from parent to linked source and not back: cancelling the linked source leaves
// "outer" untouched, and cancelling "timeout" reaches the linked source but not its sibling. The
// callback count also shows that the linked source notifies its own registrations exactly once.
TEST_P(LinkedTokenTest, FollowsItsParentsButNotTheOtherWay) {
  CancellationTokenSource outer;
  CancellationTokenSource timeout;
  CancellationTokenSource linked = CancellationTokenSource::CreateLinked({outer.Token(), timeout.Token()});
  int callbacks = 0;
  Registration registration = linked.Token().Register([&] { ++callbacks; });
  if (GetParam().cancel == 0) outer.Cancel();
  if (GetParam().cancel == 1) timeout.Cancel();
  if (GetParam().cancel == 2) linked.Cancel();
  EXPECT_EQ(linked.IsCancellationRequested(), GetParam().linkedCanceled);
  EXPECT_EQ(callbacks, GetParam().linkedCanceled ? 1 : 0);
  EXPECT_EQ(outer.IsCancellationRequested(), GetParam().outerCanceled);
}

INSTANTIATE_TEST_SUITE_P(Parents, LinkedTokenTest,
                         ::testing::Values(LinkCase{"OuterCancels", 0, true, true},
                                           LinkCase{"TimeoutCancels", 1, true, false},
                                           LinkCase{"LinkedCancelsAlone", 2, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST(LinkedTokenCreationTest, AnAlreadyCancelledParentCancelsAtOnceAndNoneIsIgnored) {
  CancellationTokenSource cancelled;
  cancelled.Cancel();
  // The link is made after the parent was cancelled, so there is no later event to wait for; the
  // state has to be taken over during creation.
  EXPECT_TRUE(CancellationTokenSource::CreateLinked({CancellationToken::None(), cancelled.Token()})
                  .IsCancellationRequested());
  CancellationTokenSource parent;
  { CancellationTokenSource dropped = CancellationTokenSource::CreateLinked({parent.Token()}); }
  // The linked source is already destroyed, so the parent must no longer try to reach it when it
  // cancels.
  EXPECT_NO_THROW(parent.Cancel());
  EXPECT_FALSE(CancellationTokenSource::CreateLinked({CancellationToken::None()}).IsCancellationRequested());
}

}  // namespace
}  // namespace platform::async
