/*
 * A tween moves a float while its callbacks write to a log, and the tests compare value and log
 * after stepping, completing, killing or restarting it. The order of the log is the point: a
 * normal finish gives update, step, complete and kill, and a coroutine awaiting the tween resumes
 * after that. The remaining tests cover handles that are empty or killed, callbacks and setters
 * that throw, and a tween killed from within its own update.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using Log = std::vector<std::string>;

class KillAndCompleteTest : public testing::EngineFixture {
 protected:
  // 0 -> 10 over one second, linear, every callback logged.
  Tween Logged(Log& log) {
    // The callbacks keep a reference to the caller's log, so the log has to outlive any frame in
    // which the tween still runs.
    return To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&log] { log.push_back("start"); })
        .OnPlay([&log] { log.push_back("play"); })
        .OnUpdate([&log] { log.push_back("update"); })
        .OnStepComplete([&log] { log.push_back("step"); })
        .OnComplete([&log] { log.push_back("complete"); })
        .OnKill([&log] { log.push_back("kill"); });
  }

  float value_ = 0;
};

// The handle is taken by value because the coroutine goes on after its caller's statement has
// ended; the log is a reference and must still exist when it resumes.
async::Task<> AwaitTween(Tween tween, Log& log) {
  co_await tween.AsTask();
  log.push_back("resumed");
}

TEST_F(KillAndCompleteTest, RunsToItsExactEndThenCompletesAndIsAutoKilled) {
  Log log;
  Tween tween = Logged(log);
  AwaitTween(tween, log).Forget();
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(value_, 2.5f);
  // The first frame both starts the tween and advances it, so the value is already 10 × 0.25 =
  // 2.5.
  EXPECT_EQ(log, (Log{"start", "play", "update"}));
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(value_, 7.5f);
  log.clear();
  Step(1, 0.5);  // past the end: the value stops on it
  EXPECT_EQ(value_, 10.0f);
  EXPECT_EQ(log, (Log{"update", "step", "complete", "kill", "resumed"}));
  EXPECT_FALSE(tween.IsActive());
  // A tween that was killed after finishing still reports itself complete, unlike one killed
  // halfway.
  EXPECT_TRUE(tween.IsComplete());
  log.clear();
  Step(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(KillAndCompleteTest, KillStopsWhereItIsWithoutCompleting) {
  Log log;
  Tween tween = Logged(log);
  AwaitTween(tween, log).Forget();
  Step(2, 0.25);
  log.clear();
  tween.Kill();
  // The awaiter resumes inside Kill, with no further frame needed, so a killed tween does not
  // leave it waiting.
  EXPECT_EQ(log, (Log{"kill", "resumed"}));
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(value_, 5.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  tween.Kill();  // a second kill is nothing
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(KillAndCompleteTest, CompleteJumpsToTheEndAndTheAwaiterResumesAfterTheCallbacks) {
  Log log;
  Tween tween = Logged(log);
  AwaitTween(tween, log).Forget();
  Step(1, 0.25);
  log.clear();
  tween.Complete();
  EXPECT_EQ(value_, 10.0f);
  EXPECT_EQ(log, (Log{"update", "step", "complete", "kill", "resumed"}));
}

TEST_F(KillAndCompleteTest, CompletingATweenThatHasNotStartedReadsItsStartFirst) {
  Log log;
  Tween tween = Logged(log).SetDelay(5);
  // Completing skips the five seconds of delay, but start and play still run before the final
  // update.
  tween.Complete();
  EXPECT_EQ(value_, 10.0f);
  EXPECT_EQ(log, (Log{"start", "play", "update", "step", "complete", "kill"}));
}

TEST_F(KillAndCompleteTest, KillWithCompleteRunsTheCompletionFirst) {
  Log log;
  // Auto-kill is off, so the kill in the log can only come from the explicit call.
  Tween tween = Logged(log).SetAutoKill(false);
  Step(1, 0.25);
  log.clear();
  tween.Kill(true);
  EXPECT_EQ(value_, 10.0f);
  EXPECT_EQ(log, (Log{"update", "step", "complete", "kill"}));
}

TEST_F(KillAndCompleteTest, CompleteWithoutCallbacksStillKills) {
  Log log;
  Tween tween = Logged(log);
  Step(1, 0.25);
  log.clear();
  // False silences update, step and complete, but the value still jumps to the end and the kill
  // callback still runs.
  tween.Complete(false);
  EXPECT_EQ(value_, 10.0f);
  EXPECT_EQ(log, (Log{"kill"}));
}

TEST_F(KillAndCompleteTest, WithoutAutoKillACompletedTweenStaysAndCanRestart) {
  Log log;
  Tween tween = Logged(log).SetAutoKill(false);
  Step(4, 0.25);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.AsTask().IsCompleted());
  log.clear();
  tween.Restart();
  // Restart puts the start value back at once, before any frame has run.
  EXPECT_EQ(value_, 0.0f);
  EXPECT_FALSE(tween.IsComplete());
  // The task taken before the restart was already complete, so waiting for the second run takes a
  // new one.
  async::Task<> again = tween.AsTask();
  EXPECT_FALSE(again.IsCompleted());
  Step(4, 0.25);
  EXPECT_EQ(value_, 10.0f);
  EXPECT_TRUE(again.IsCompleted());
  // Started once: no second OnStart.
  EXPECT_EQ(log, (Log{"update", "update", "update", "update", "step", "complete"}));
}

TEST_F(KillAndCompleteTest, CompletingAnEndlessTweenFinishesTheLoopItIsIn) {
  Log log;
  Tween tween = Logged(log).SetLoops(-1, LoopType::Yoyo);
  Step(5, 0.25);  // in the second, backwards loop
  // 1.25 seconds is a quarter into the second loop, which runs from 10 back to 0: 10 - 2.5 = 7.5.
  EXPECT_FLOAT_EQ(value_, 7.5f);
  log.clear();
  tween.Complete();
  // An endless tween has no last loop, so completing it ends the current one, and a backwards loop
  // ends at 0.
  EXPECT_EQ(value_, 0.0f);
  EXPECT_EQ(log, (Log{"update", "step", "complete", "kill"}));
}

TEST_F(KillAndCompleteTest, AnEmptyOrKilledHandleDoesNothing) {
  Tween empty;
  empty.SetEase(Ease::InQuad).SetDelay(1).OnComplete([] { FAIL(); });
  empty.Play();
  empty.Restart();
  empty.Complete();
  empty.Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FALSE(empty);
  // The task of an empty handle is already complete, so awaiting it cannot hang.
  EXPECT_TRUE(empty.AsTask().IsCompleted());
  EXPECT_EQ(empty.Duration(), 0);

  Log log;
  Tween tween = Logged(log);
  tween.Kill();
  tween.Restart();
  tween.Complete();
  Step(5, 0.25);
  // The tween was killed before its first frame, so it never logs a start, and neither Restart nor
  // Complete revives it.
  EXPECT_EQ(log, (Log{"kill"}));
  EXPECT_EQ(value_, 0.0f);
}

TEST_F(KillAndCompleteTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  int updates = 0;
  To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 10.0f, 1.0f).OnUpdate([&] {
    ++updates;
    throw std::runtime_error("callback failed");
  });
  Step(4, 0.25);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(value_, 10.0f);
  // All four updates throw and are logged one by one, yet the value still reaches its end.
  EXPECT_EQ(loggedErrors().size(), 4u);
}

TEST_F(KillAndCompleteTest, AThrowingSetterKillsTheTween) {
  bool killed = false;
  int calls = 0;
  Tween tween = To<float>([] { return 0.0f; },
                          [&](float) {
                            ++calls;
                            throw std::runtime_error("setter failed");
                          },
                          1.0f, 1.0f)
                    .OnKill([&] { killed = true; });
  Step(3, 0.25);
  // A throwing setter, unlike a throwing callback, ends the tween: the later frames do not call it
  // again, so there is one error rather than three.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(tween.IsActive());
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("setter failed"), std::string::npos);
}

TEST_F(KillAndCompleteTest, KillingFromItsOwnCallbackIsSafe) {
  // Declared before it is assigned so that the callback can capture it by reference and kill the
  // very tween that is calling it.
  Tween tween;
  int updates = 0;
  tween = To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 10.0f, 1.0f).OnUpdate([&] {
    ++updates;
    tween.Kill();
  });
  Step(3, 0.25);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace platform::tween
