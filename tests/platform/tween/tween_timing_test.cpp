/*
 * Pins down when tweens advance and what value they hold at a given moment: frame phases, time
 * scale, delays, loops, pausing and seeking, easing and value types. Most tests use a linear tween
 * made by the Linear helper, so a value is the elapsed time over the duration times the distance.
 * Frame lengths such as 0.25 are exact in binary, which lets delays and loops end exactly on a
 * frame. Tests that change the time scale say in real seconds how far unscaled tweens go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using Log = std::vector<std::string>;

class TweenTimingTest : public testing::EngineFixture {
 protected:
  // Start and end are fixed differently: the end is given here, while the start is read from the
  // variable when the tween begins. The variable must outlive the tween.
  Tween Linear(float& value, float end, float duration) {
    return To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

// What a tweened value reads in each frame phase.
class PhaseProbe : public SceneComponent {
 public:
  // Must be set before the first frame, because both phase methods dereference it unchecked.
  const float* value = nullptr;
  std::vector<float> inUpdate, inLateUpdate;

 protected:
  void Update() override { inUpdate.push_back(*value); }
  void LateUpdate() override { inLateUpdate.push_back(*value); }
};

struct PhaseCase {
  std::string name;
  UpdateType type;
  float firstUpdate;      // read in the first frame's Update
  float firstLateUpdate;  // and in its LateUpdate
  friend void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }
};

class TweenPhaseTest : public TweenTimingTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(TweenPhaseTest, AdvancesInItsFramePhase) {
  float value = 0;
  auto& probe = GameObject::Create("probe").AddComponent<PhaseProbe>();
  probe.value = &value;
  // Fixed tweens advance before Update, normal ones between Update and LateUpdate, and late ones
  // after the probe's LateUpdate. One 0.1 s frame therefore reads 0.1 and 0.1, 0 and 0.1, or 0 and
  // 0.
  Linear(value, 1, 1).SetUpdate(GetParam().type);
  Step(1, 0.1);  // five fixed steps of 0.02
  EXPECT_NEAR(probe.inUpdate.at(0), GetParam().firstUpdate, 1e-5f);
  EXPECT_NEAR(probe.inLateUpdate.at(0), GetParam().firstLateUpdate, 1e-5f);
  Step(1, 0.1);
  // One frame later each reading is 0.1 higher, whatever the phase.
  EXPECT_NEAR(probe.inUpdate.at(1), 0.1f + GetParam().firstUpdate, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(UpdateTypes, TweenPhaseTest,
                         ::testing::Values(PhaseCase{"Normal", UpdateType::Normal, 0, 0.1f},
                                           PhaseCase{"Late", UpdateType::Late, 0, 0},
                                           PhaseCase{"Fixed", UpdateType::Fixed, 0.1f, 0.1f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenTimingTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  Time::timeScale = 0.5f;
  float scaled = 0, unscaled = 0, late = 0, fixedScaled = 0;
  Linear(scaled, 10, 1);
  // A lone true asks for unscaled time and keeps the normal phase.
  Linear(unscaled, 10, 1).SetUpdate(true);
  Linear(late, 10, 1).SetUpdate(UpdateType::Late, true);
  Linear(fixedScaled, 10, 1).SetUpdate(UpdateType::Fixed);
  // 0.4 s of real time is 0.2 s at half scale, so the scaled tweens reach 2 of 10 and the unscaled
  // ones 4.
  Step(2, 0.2);
  EXPECT_NEAR(scaled, 2, 1e-4f);
  EXPECT_NEAR(unscaled, 4, 1e-4f);
  EXPECT_NEAR(late, 4, 1e-4f);
  EXPECT_NEAR(fixedScaled, 2, 1e-4f);

  Time::timeScale = 0;
  // At scale 0 no fixed steps run and scaled time stands still, while the unscaled tween goes on
  // to 0.8 s.
  Step(2, 0.2);
  EXPECT_NEAR(scaled, 2, 1e-4f);
  EXPECT_NEAR(fixedScaled, 2, 1e-4f);
  EXPECT_NEAR(unscaled, 8, 1e-4f);
}

TEST_F(TweenTimingTest, DelayedCallsIgnoreTheTimeScaleUnlessAsked) {
  Time::timeScale = 0;
  int unscaledCalls = 0, scaledCalls = 0;
  DelayedCall(0.5f, [&] { ++unscaledCalls; });
  // The false makes this call follow the time scale, so its half second starts to count only once
  // the scale is back at 1.
  DelayedCall(
      0.5f, [&] { ++scaledCalls; }, false);
  Step(1, 0.25);
  EXPECT_EQ(unscaledCalls, 0);
  Step(1, 0.25);
  EXPECT_EQ(unscaledCalls, 1);
  // A second's worth of extra frames shows that the call fires once and does not repeat.
  Step(4, 0.25);
  EXPECT_EQ(unscaledCalls, 1);
  EXPECT_EQ(scaledCalls, 0);
  Time::timeScale = 1;
  Step(2, 0.25);
  EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTimingTest, TheStartValueIsReadWhenTheDelayHasPassed) {
  float value = 0;
  Log log;
  Linear(value, 10, 1).SetDelay(0.5f).OnStart([&] { log.push_back("start at " + std::to_string(value)); });
  Step(1, 0.25);
  value = 4;  // changed during the delay
  Step(1, 0.25);
  EXPECT_EQ(value, 4);  // the delay just ended: at its start
  // Half of the way from 4, not from 0: 4 + (10 - 4) * 0.5 = 7.
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(log, (Log{"start at 4.000000"}));
}

TEST_F(TweenTimingTest, TheDelayLeftoverOfAFrameCountsTowardsTheTween) {
  float value = 0;
  Linear(value, 10, 1).SetDelay(0.125f);
  Step(1, 0.25);
  // Of the 0.25 s frame the delay uses 0.125 s; the other 0.125 s moves the value to 1.25.
  EXPECT_FLOAT_EQ(value, 1.25f);
}

struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  float at125;  // value 1.25 s in
  float end;
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoopTest : public TweenTimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, EachLoopFollowsItsType) {
  const LoopCase& c = GetParam();
  float value = 0;
  int steps = 0;
  bool completed = false;
  Linear(value, 10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    completed = true;
  });
  // 1.25 s is a quarter into the second loop: Restart begins again at 0 and reads 2.5, Yoyo comes
  // back from 10 to 7.5, and Incremental adds to the first loop's end for 12.5.
  Step(5, 0.25);
  EXPECT_FLOAT_EQ(value, c.at125);
  EXPECT_EQ(steps, 1);
  // 5.25 s in total, past the longest case of three loops. An even number of yoyo loops ends where
  // it began.
  Step(16, 0.25);
  EXPECT_FLOAT_EQ(value, c.end);
  // The last loop counts as a step too, besides completing the tween.
  EXPECT_EQ(steps, c.loops);
  EXPECT_TRUE(completed);
}

INSTANTIATE_TEST_SUITE_P(LoopTypes, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", 3, LoopType::Restart, 2.5f, 10},
                                           LoopCase{"YoyoOdd", 3, LoopType::Yoyo, 7.5f, 10},
                                           LoopCase{"YoyoEven", 2, LoopType::Yoyo, 7.5f, 0},
                                           LoopCase{"Incremental", 3, LoopType::Incremental, 12.5f, 30}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenTimingTest, EndlessLoopsNeverComplete) {
  float value = 0;
  int steps = 0;
  Tween tween = Linear(value, 10, 1).SetLoops(-1).OnStepComplete([&] { ++steps; });
  // 41 quarters are 10.25 s: ten finished loops and a quarter of the next.
  Step(41, 0.25);
  EXPECT_EQ(steps, 10);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_TRUE(std::isinf(tween.Duration()));
  // Passing false leaves the loops out and gives the length of one.
  EXPECT_EQ(tween.Duration(false), 1);
}

TEST_F(TweenTimingTest, TweensEndingInOneUpdateCompleteInCreationOrder) {
  Log log;
  float a = 0, b = 0, c = 0;
  // a moves to another phase's list and back: it keeps its place.
  Linear(a, 1, 0.25f).SetUpdate(UpdateType::Late).SetUpdate(UpdateType::Normal).OnComplete([&] {
    log.push_back("a");
  });
  Linear(b, 1, 0.125f).OnComplete([&] { log.push_back("b"); });
  Linear(c, 1, 0.25f).OnComplete([&] { log.push_back("c"); });
  // b reaches its end halfway through the frame, before a and c do, but callbacks follow creation
  // order and not end time.
  Step(1, 0.25);
  EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(TweenTimingTest, ATweenMadeInACallbackStartsAtTheNextUpdate) {
  float first = 0, second = 0;
  Linear(first, 1, 0.25f).OnComplete([&] { Linear(second, 1, 1); });
  Step(1, 0.25);
  EXPECT_EQ(second, 0);
  // Had the new tween already moved in the update that created it, it would now read 0.5.
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTimingTest, PausePlayRewindAndGotoMoveAlongTheTimeline) {
  float value = 0;
  Log log;
  Tween tween = Linear(value, 10, 1).OnPlay([&] { log.push_back("play"); });
  Step(1, 0.25);
  tween.Pause();
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(value, 5);
  // OnPlay runs at the first start and again when play resumes after a pause.
  EXPECT_EQ(log, (Log{"play", "play"}));
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);

  // Without a second argument Goto leaves the tween paused, even though it was playing. Rewind
  // also waits at the start, which the idle frame below confirms.
  tween.Goto(0.75f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Rewind();
  EXPECT_EQ(value, 0);
  Step(1, 0.25);
  EXPECT_EQ(value, 0);
  // The true lets it play on from there, so one more frame takes it from 5 to 7.5.
  tween.Goto(0.5f, true);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTimingTest, RestartWaitsTheDelayAgainOnlyWhenAsked) {
  float value = 0;
  Tween tween = Linear(value, 10, 1).SetDelay(0.5f).SetAutoKill(false);
  // 1 s less the 0.5 s delay leaves half of the tween.
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(value, 5);
  tween.Restart();
  EXPECT_EQ(value, 0);
  // These two frames only use up the delay again; the third one moves the value.
  Step(2, 0.25);
  EXPECT_EQ(value, 0);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  // With false the delay is skipped and the first frame already moves. Without the rewind the
  // value would go on to 5.
  tween.Restart(false);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTimingTest, RelativeEndsAndSnappingShapeTheValues) {
  float relative = 3, snapped = 0;
  Linear(relative, 10, 1).SetRelative();
  Linear(snapped, 10, 1).SetOptions(true);
  Step(1, 0.25);
  // The end is an offset from the start: 3 + 10 * 0.25 = 5.5, and finally 13.
  EXPECT_FLOAT_EQ(relative, 5.5f);
  // The exact half has to give 2; std::round, which takes halves away from zero, would give 3.
  EXPECT_EQ(snapped, 2);  // 2.5 rounds to a whole number
  Step(3, 0.25);
  EXPECT_FLOAT_EQ(relative, 13);
  EXPECT_EQ(snapped, 10);
}

TEST_F(TweenTimingTest, TheDefaultEaseIsOutQuadAndCanBeChanged) {
  float byDefault = 0, changed = 0;
  To<float>([&] { return byDefault; }, [&](float v) { byDefault = v; }, 1.0f, 1.0f);
  // The default ease is taken when a tween is created. The first tween keeps OutQuad, 1 - 0.5 *
  // 0.5 = 0.75 at half time, and the second keeps InQuad, 0.25, although the default is set back
  // before any frame runs.
  SetDefaultEase(Ease::InQuad);
  To<float>([&] { return changed; }, [&](float v) { changed = v; }, 1.0f, 1.0f);
  SetDefaultEase(Ease::OutQuad);
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(byDefault, 0.75f);
  EXPECT_FLOAT_EQ(changed, 0.25f);
}

TEST_F(TweenTimingTest, VectorColourAndRotationValuesBlendToTheirEnds) {
  Vector3 position;
  Color color = Color::black();
  Quaternion rotation = Quaternion::identity();
  To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2, 4, 6), 1)
      .SetEase(Ease::Linear);
  To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 1).SetEase(Ease::Linear);
  To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0),
                 1)
      .SetEase(Ease::Linear);
  Step(2, 0.25);
  // The vector starts at zero and black starts with alpha 1, so alpha stays at 1 throughout.
  EXPECT_EQ(position, Vector3(1, 2, 3));
  EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(rotation, Quaternion::Euler(0, 45, 0));
  Step(2, 0.25);
  EXPECT_EQ(rotation, Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenTimingTest, AVirtualValueCallsBackAtEveryStep) {
  std::vector<float> seen;
  // Counts from 3 down to 0 over 3 s, with no getter or stored variable behind it.
  VirtualFloat(3, 0, 3, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale = 0;  // real time: a countdown is not stopped by the game's time scale
  Step(3, 1.0 / 4);
  Step(9, 1.0 / 4);
  // Twelve quarter-second frames give twelve calls. The starting 3 is not reported; the first call
  // already has 2.75.
  ASSERT_EQ(seen.size(), 12u);
  EXPECT_FLOAT_EQ(seen[0], 2.75f);
  EXPECT_FLOAT_EQ(seen.back(), 0);
}

}  // namespace
}  // namespace platform::tween
