// The ambient looping animation: its phase over the game time, its curves and what each type moves.

#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"
#include "ui/animation/looping_animation.h"

namespace hollin {
namespace {

using Type = LoopingAnimation::AnimationType;
using platform::Vector3;

// Tests of phase and value use a bare LoopingAnimation with no object behind it. Those that watch
// something move build one with Make and let Step run the engine.
class LoopingAnimationTest : public platform::testing::EngineFixture {
 protected:
  // Linear from 0 to 1: the value is the phase.
  static platform::anim::AnimationCurve Ramp() {
    // Both keys carry a slope of 1, which keeps the line straight. Keys written without slopes are
    // flat and would ease, so the value would no longer equal the phase.
    return platform::anim::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
  }

  // The caller still has to set the target that the type moves (animationTarget, canvasGroup or
  // image) before the first Step.
  LoopingAnimation& Make(platform::GameObject& object, Type type) {
    auto& animation = object.AddComponent<LoopingAnimation>();
    animation.customAnimationCurve = Ramp();
    animation.animationType = type;
    animation.animationDuration = 2;
    return animation;
  }
};

TEST_F(LoopingAnimationTest, ThePhaseLoopsOrSwingsBackOverTheDurationShiftedByTheDelay) {
  LoopingAnimation animation;
  animation.animationDuration = 2;
  const struct {
    LoopingAnimation::LoopType loop;
    float delay, time, phase;
  } cases[] = {
      {LoopingAnimation::LoopType::Yoyo, 0, 0.5f, 0.25f},
      {LoopingAnimation::LoopType::Yoyo, 0, 2.5f, 0.75f},
      {LoopingAnimation::LoopType::Yoyo, 0, 4.5f, 0.25f},
      {LoopingAnimation::LoopType::Simple, 0, 2.5f, 0.25f},
      {LoopingAnimation::LoopType::Simple, 1, 0.5f, 0.75f},
      {LoopingAnimation::LoopType::Yoyo, 1.5f, 1, 0.75f},
  };
  // The delay is added to the time before dividing by the duration. Yoyo with delay 1.5 at time 1
  // gives 2.5 / 2 = 1.25 loops, and the second loop runs backwards, so the phase is 0.75. Simple
  // at 2.5 is also 1.25 loops but starts over, giving 0.25.
  for (const auto& c : cases) {
    animation.loopType = c.loop;
    animation.Setup(c.delay);
    EXPECT_NEAR(animation.Phase(c.time), c.phase, 1e-5)
        << static_cast<int>(c.loop) << " delay " << c.delay << " at " << c.time;
  }
}

TEST_F(LoopingAnimationTest, TheValueFollowsTheCustomCurveOrTheEaseTimesTheMultiplier) {
  LoopingAnimation animation;
  animation.customAnimationCurve = platform::anim::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
  animation.multiplier = 3;
  // The middle key's 1 times the multiplier 3.
  EXPECT_FLOAT_EQ(animation.Value(0.5f), 3);
  EXPECT_FLOAT_EQ(animation.Value(1), 0);
  // Flat keys ease in and out between them.
  EXPECT_FLOAT_EQ(animation.Value(0.25f), 1.5f);
  EXPECT_LT(animation.Value(0.1f), 0.3f * 3);
  animation.animationCurveType = LoopingAnimation::AnimationCurveType::Predefined;
  animation.predefinedAnimationCurve = platform::tween::Ease::InQuad;
  animation.multiplier = 2;
  // The ease gives 0.5 squared, 0.25, and the multiplier 2 makes it 0.5.
  EXPECT_FLOAT_EQ(animation.Value(0.5f), 0.5f);
  // A back ease with overshoot 0 does not overshoot.
  animation.predefinedAnimationCurve = platform::tween::Ease::InBack;
  // With a positive overshoot a back ease dips below zero early on. With 0 only the cube is left:
  // 0.2 cubed times 2 is 0.016.
  EXPECT_GE(animation.Value(0.2f), 0);
}

TEST_F(LoopingAnimationTest, EachTypeMovesItsOwnValueFromTheCapturedStart) {
  // The starts are not zero, so a type that wrote the value itself instead of adding it would
  // show: TranslateX must end at 1 + 0.5 = 1.5, not at 0.5.
  const Vector3 position{1, 2, 3};
  const Vector3 rotation{10, 20, 30};
  const Vector3 scale{2, 2, 2};
  // Each row gives the whole expected transform, so a type that also touched another axis or
  // vector fails. The last row's number matches none of the types above it and must leave
  // everything as it was.
  const struct {
    Type type;
    Vector3 position, rotation, scale;
  } cases[] = {
      {Type::TranslateX, {1.5f, 2, 3}, rotation, scale},
      {Type::TranslateY, {1, 2.5f, 3}, rotation, scale},
      {Type::TranslateZ, {1, 2, 3.5f}, rotation, scale},
      {Type::RotateX, position, {10.5f, 20, 30}, scale},
      {Type::RotateY, position, {10, 20.5f, 30}, scale},
      {Type::RotateZ, position, {10, 20, 30.5f}, scale},
      {Type::ScaleX, position, rotation, {2.5f, 2, 2}},
      {Type::ScaleY, position, rotation, {2, 2.5f, 2}},
      {Type::ScaleZ, position, rotation, {2, 2, 2.5f}},
      {Type::Scale, position, rotation, {2.5f, 2.5f, 2.5f}},
      {static_cast<Type>(12), position, rotation, scale},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    platform::GameObject& object = platform::GameObject::Create("Animated");
    // The pose is in place before the component is added, so the captured start can only be these
    // values.
    object.transform().set_localPosition(position);
    object.transform().set_localEulerAngles(rotation);
    object.transform().set_localScale(scale);
    LoopingAnimation& animation = Make(object, c.type);
    animation.animationTarget = &object.transform();
    // Counted from now: one second into a two-second loop gives the value 0.5.
    animation.Setup(-platform::Time::time);
    Step(4, 0.25);
    const float time = platform::Time::time;
    // Stops here if the clock is not where the table assumes, since the expected transforms hold
    // only at phase 0.5.
    ASSERT_NEAR(animation.Phase(time), 0.5f, 1e-4);
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; };
    EXPECT_TRUE(near(object.transform().localPosition(), c.position));
    EXPECT_TRUE(near(object.transform().localEulerAngles(), c.rotation));
    EXPECT_TRUE(near(object.transform().localScale(), c.scale));
    // The Step lets the destruction take effect, so the next row starts without this object.
    platform::Object::Destroy(&object);
    Step();
  }
}

TEST_F(LoopingAnimationTest, OpacitiesTakeTheValueItselfAndANonPositiveDurationDoesNothing) {
  platform::GameObject& object = platform::ui::CreateUiObject("Faded");
  auto& group = object.AddComponent<platform::ui::CanvasGroup>();
  auto& picture = object.AddComponent<platform::ui::Image>();
  group.alpha = 0.8f;
  picture.set_color({1, 1, 1, 0.8f});
  LoopingAnimation& groupFade = Make(object, Type::CanvasGroupOpacity);
  groupFade.canvasGroup = &group;
  LoopingAnimation& imageFade = Make(object, Type::ImageOpacity);
  imageFade.image = &picture;
  Step(2, 0.25);
  // Setup is not called here, so the expectation is asked from Phase instead of written as a
  // number. Both fades share curve and duration, so one phase serves for both.
  const float expected = groupFade.Phase(platform::Time::time);
  EXPECT_NEAR(group.alpha, expected, 1e-4);
  EXPECT_NEAR(picture.color().a, expected, 1e-4);
  // The starting alpha is recorded, yet it is not added to the value the way a transform's start
  // is.
  EXPECT_FLOAT_EQ(groupFade.startCanvasGroupAlpha, 0.8f);

  // At the old duration of 2, the next half second would move the phase by 0.25, so unchanged
  // alphas show that the updates do nothing.
  groupFade.animationDuration = 0;
  imageFade.animationDuration = -1;
  Step(2, 0.25);
  EXPECT_NEAR(group.alpha, expected, 1e-4);
  EXPECT_NEAR(picture.color().a, expected, 1e-4);
}

}  // namespace
}  // namespace hollin
