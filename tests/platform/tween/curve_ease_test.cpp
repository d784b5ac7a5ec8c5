// A key-framed curve as a tween's easing.

#include <gtest/gtest.h>

#include "platform/anim/animation_curve.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using anim::AnimationCurve;

class CurveEaseTest : public testing::EngineFixture {};

TEST_F(CurveEaseTest, ATweenEasedByACurveFollowsIt) {
  float value = 0;
  // Up to 10 in the first half, back to 0 in the second: the curve, not a standard ease, decides.
  const AnimationCurve there({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, -2}});
  To<float>([&value] { return value; }, [&value](float v) { value = v; }, 10, 1).SetEase(there);
  Step(1, 0.0);
  Step(30, 1.0 / 60.0);
  EXPECT_NEAR(value, 10, 1e-3f);
  Step(30, 1.0 / 60.0);
  EXPECT_NEAR(value, 0, 1e-3f);
}

}  // namespace
}  // namespace platform::tween
