// Key-framed curves: their Hermite segments, the flat ends, the content form, and a curve as a
// tween's easing.

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/engine/json.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using anim::AnimationCurve;

TEST(AnimationCurveTest, EvaluatesBetweenItsKeysAndHoldsItsEnds) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat tangents: smoothstep
  const Case cases[] = {
      {"a line at its middle", AnimationCurve::Linear(0, 1, 2, 3), 1, 2},
      {"a line before its start", AnimationCurve::Linear(0, 1, 2, 3), -1, 1},
      {"a line after its end", AnimationCurve::Linear(0, 1, 2, 3), 5, 3},
      {"flat tangents at a quarter", ease, 0.25f, 0.15625f},
      {"flat tangents at the middle", ease, 0.5f, 0.5f},
      {"the flat default of the sprite scale", AnimationCurve::Linear(0, 1, 1, 1), 0.3f, 1},
      {"three keys, in the second segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, -1, -1}}),
       1.5f, 0.75f},
      {"no key", AnimationCurve(), 0.5f, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, ReadsAndWritesTheContentForm) {
  const auto curve = json::FromJson<AnimationCurve>(R"({"keys": [[0, 1, 0, 2], [1, 3, 2, 0]]})");
  ASSERT_EQ(curve.length(), 2);
  EXPECT_FLOAT_EQ(curve.keys[1].value, 3);
  EXPECT_FLOAT_EQ(curve.keys[0].outTangent, 2);
  EXPECT_NEAR(curve.Evaluate(0.5f), 2, 1e-5f);
  EXPECT_EQ(json::ToJson(curve), R"({"keys":[[0.0,1.0,0.0,2.0],[1.0,3.0,2.0,0.0]]})");
}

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
