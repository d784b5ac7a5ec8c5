/*
 * Builds sequences from linear float tweens, steps them through frames and checks values,
 * durations and the order of logged callbacks. Move gives a bare part, and Logged adds start,
 * complete and kill entries to a log, so an expected log also shows which callbacks stayed silent.
 * A sequence is laid out first and run afterwards; the last test covers layout calls that throw.
 * Both helpers keep references to the caller's variables, which must live as long as the tweens
 * run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/engine_fixture.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using Log = std::vector<std::string>;

class SequenceOrderTest : public testing::EngineFixture {
 protected:
  // With a linear ease, progress equals elapsed time over duration, so expected values can be read
  // straight off the timeline.
  Tween Move(float& value, float end, float duration) {
    return To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // The name is captured by copy because the callbacks run after this call has returned; the log
  // is captured by reference so that several parts can share it.
  Tween Logged(float& value, float end, float duration, Log& log, const std::string& name) {
    return Move(value, end, duration)
        .OnStart([&log, name] { log.push_back(name + " start"); })
        .OnComplete([&log, name] { log.push_back(name + " complete"); })
        .OnKill([&log, name] { log.push_back(name + " kill"); });
  }
};

TEST_F(SequenceOrderTest, PartsRunOneAfterAnotherAndChainFromEachOther) {
  float x = 0;
  Log log;
  Sequence sequence = NewSequence();
  sequence.Append(Logged(x, 1, 1, log, "a"))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback at " + std::to_string(x)); })
      .Append(Logged(x, 3, 1, log, "b"));
  sequence.OnComplete([&] { log.push_back("sequence complete"); });
  // 1 for a, 0.5 for the interval and 1 for b; the callback takes no time.
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(3, 0.25);  // 1.25: in the interval
  EXPECT_EQ(x, 1);
  EXPECT_EQ(log, (Log{"a start", "a complete"}));
  Step(3, 0.25);  // 2.0: b started from where a ended
  EXPECT_FLOAT_EQ(x, 2);
  Step(2, 0.25);
  EXPECT_EQ(x, 3);
  // There are no kill entries: a part's OnKill stays silent when its sequence finishes.
  EXPECT_EQ(log, (Log{"a start", "a complete", "callback at 1.000000", "b start", "b complete",
                      "sequence complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceOrderTest, JoinInsertAndPrependPlacePartsOnTheTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence sequence = NewSequence();
  // Insert's 1.5 counts on the timeline as it stands at that call, and the two prepends then shift
  // it by 0.75. The final places are d 0.25 to 0.75, a 0.75 to 1.75, b 0.75 to 1.25 and c 2.25 to
  // 2.75.
  sequence.Append(Move(a, 1, 1))
      .Join(Move(b, 1, 0.5f))  // with a, from its start
      .Insert(1.5f, Move(c, 1, 0.5f))
      .Prepend(Move(d, 1, 0.5f))  // everything else half a second later
      .PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.75f);
  Step(2, 0.25);  // 0.5: d halfway
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(a, 0);
  Step(2, 0.25);  // 1.0: a and b a quarter in
  EXPECT_EQ(d, 1);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step(7, 0.25);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);
}

TEST_F(SequenceOrderTest, CompleteJumpsEveryPartToItsEndInOrder) {
  float x = 0, fade = 1;
  Log log;
  Sequence sequence = NewSequence();
  sequence.Append(Logged(x, 5, 1, log, "a"))
      .AppendCallback([&] { log.push_back("middle"); })
      .Append(Logged(x, 2, 1, log, "b"))
      .Join(Logged(fade, 0, 2, log, "fade"));
  Step(1, 0.25);
  // Drops "a start", so the log holds only what Complete causes.
  log.clear();
  // b and fade both begin at 1 s on the timeline, but b, added first, is finished before fade
  // starts.
  sequence.Complete();
  EXPECT_EQ(x, 2);
  EXPECT_EQ(fade, 0);
  // Each part in timeline order goes all the way to its end before the next.
  EXPECT_EQ(log, (Log{"a complete", "middle", "b start", "b complete", "fade start", "fade complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceOrderTest, RestartLoopsRewindThePartsAndRunTheCallbacksAgain) {
  float x = 0;
  int calls = 0;
  Sequence sequence = NewSequence();
  // One loop lasts 2 s: x moves during the first second and rests during the next, so at 1.25 s it
  // still reads 10.
  sequence.AppendCallback([&] { ++calls; }).Append(Move(x, 10, 1)).AppendInterval(1);
  sequence.SetLoops(-1);
  Step(5, 0.25);
  EXPECT_FLOAT_EQ(x, 10);
  Step(4, 0.25);  // 2.25: a quarter into the second loop
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_EQ(calls, 2);
}

TEST_F(SequenceOrderTest, YoyoLoopsRunTheTimelineBackwards) {
  float x = 0, y = 0;
  Sequence sequence = NewSequence();
  sequence.Append(Move(x, 1, 1)).Append(Move(y, 1, 1));
  sequence.SetLoops(2, LoopType::Yoyo);
  // The way back is then at 1.5 s of the timeline, where y is halfway and x has not begun to
  // return.
  Step(10, 0.25);  // 2.5: half a part back from the end
  EXPECT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Step(6, 0.25);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceOrderTest, TheSequencesEaseBendsItsWholeTimeline) {
  float x = 0;
  Sequence sequence = NewSequence();
  sequence.Append(Move(x, 1, 1)).SetEase(Ease::InQuad);
  // Halfway through, InQuad gives 0.5 * 0.5 = 0.25 of the timeline, and the linear part reads the
  // same.
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceOrderTest, KillingASequenceStopsItsPartsWithoutTheirCallbacks) {
  float x = 0;
  Log log;
  Sequence sequence = NewSequence();
  Tween part = Logged(x, 1, 1, log, "part");
  sequence.Append(part).OnKill([&] { log.push_back("sequence kill"); });
  Step(1, 0.25);
  // x keeps the value it had at 0.25 s, and only the sequence's own OnKill is logged.
  sequence.Kill();
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_EQ(log, (Log{"part start", "sequence kill"}));
  EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceOrderTest, APartIsRunByItsSequenceOnly) {
  float x = 0;
  Tween part = Move(x, 1, 1);
  Sequence sequence = NewSequence();
  sequence.Append(part);
  // These three calls have no effect on a part and do not throw, whereas SetDelay at the end does.
  part.Pause();
  part.Complete();
  part.Kill();
  EXPECT_TRUE(part.IsActive());
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_THROW(part.SetDelay(1), std::logic_error);
}

TEST_F(SequenceOrderTest, PartsThatCannotBeLaidOutAreRefused) {
  float x = 0;
  Sequence started = NewSequence();
  started.AppendInterval(1);
  Step(1);
  // logic_error is expected for calls made in the wrong state and invalid_argument for unusable
  // arguments. The latter derives from the former, so a logic_error check accepts both, while an
  // invalid_argument check is strict.
  EXPECT_THROW(started.Append(Move(x, 1, 1)), std::logic_error);

  Tween running = Move(x, 1, 1);
  Step(1);
  Sequence sequence = NewSequence();
  EXPECT_THROW(sequence.Append(running), std::logic_error);
  // An endless part has no end, so nothing could be placed after it.
  EXPECT_THROW(sequence.Append(Move(x, 1, 1).SetLoops(-1)), std::invalid_argument);
  EXPECT_THROW(sequence.Append(Tween()), std::invalid_argument);
  EXPECT_THROW(sequence.SetLoops(2, LoopType::Incremental), std::invalid_argument);
  Tween shared = Move(x, 1, 1);
  sequence.Append(shared);
  EXPECT_THROW(NewSequence().Append(shared), std::logic_error);
}

}  // namespace
}  // namespace platform::tween
