// Key-framed curves: their Hermite segments, the flat ends, a step where a slope is infinite, and the
// two content forms of a key.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/engine/json.h"

namespace platform::anim {
namespace {

// Stands for a step: a tangent with this slope makes its segment hold the earlier key's value
// instead of easing.
constexpr float INF = std::numeric_limits<float>::infinity();

// Keys are written {time, value, inTangent, outTangent}. A segment uses the out tangent of its
// left key and the in tangent of its right key. In the three-key case, time 1.5 is halfway from
// (1, 1) to (2, 0) with slopes 1 and -1, so the Hermite sum is 0.5 * 1 + 0.125 * 1 + 0.5 * 0 +
// 0.125 * 1 = 0.75.
TEST(AnimationCurveTest, EvaluatesBetweenItsKeysHoldsItsEndsAndStepsOnAnInfiniteSlope) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Flat tangents reduce the segment to 3t² - 2t³, so a quarter gives 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat tangents: smoothstep
  // The infinite slope leaves the middle key, so it affects the second segment alone. The first
  // has slope 1 at both ends and stays a straight line.
  const AnimationCurve stepInTheMiddle({{0, 0, 0, 1}, {1, 1, 1, INF}, {2, 3, 0, 0}});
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
      {"an infinite slope out of a key holds its value", AnimationCurve({{0, 2, 0, INF}, {1, 5, 0, 0}}), 0.5f,
       2},
      {"an infinite slope into a key holds the one before", AnimationCurve({{0, 2, 0, 0}, {1, 5, -INF, 0}}),
       0.99f, 2},
      {"a step holds up to its next key", AnimationCurve({{0, 2, 0, INF}, {1, 5, 0, 0}}), 1, 5},
      {"the segment before a step eases as usual", stepInTheMiddle, 0.5f, 0.5f},
      {"a step in the middle holds its key", stepInTheMiddle, 1.5f, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, ReadsAKeyAsAnArrayOrAsAnObjectAndWritesArrays) {
  const auto arrays = json::FromJson<AnimationCurve>(R"({"keys": [[0, 1, 0, 2], [1, 3, 2, 0]]})");
  ASSERT_EQ(arrays.length(), 2);
  EXPECT_FLOAT_EQ(arrays.keys[1].value, 3);
  EXPECT_FLOAT_EQ(arrays.keys[0].outTangent, 2);
  // Both tangents are 2, the slope of the line from 1 to 3, so the middle is exactly 2.
  EXPECT_NEAR(arrays.Evaluate(0.5f), 2, 1e-5f);
  EXPECT_EQ(json::ToJson(arrays), R"({"keys":[[0.0,1.0,0.0,2.0],[1.0,3.0,2.0,0.0]]})");

  // The same curve as objects, an absent member 0, the members in any order, both forms in one list.
  const auto objects = json::FromJson<AnimationCurve>(
      R"({"keys": [{"value": 1, "outTangent": 2, "time": 0}, {"time": 1, "value": 3, "inTangent": 2}]})");
  const auto mixed = json::FromJson<AnimationCurve>(R"({"keys": [[0, 1, 0, 2], {"time": 1, "value": 3,
      "inTangent": 2, "outTangent": 0}]})");
  EXPECT_EQ(json::ToJson(objects), json::ToJson(arrays));
  EXPECT_EQ(json::ToJson(mixed), json::ToJson(arrays));
}

TEST(AnimationCurveTest, AStepKeyInAFileIsANumberBeyondTheFloatsAndComesBackAsOne) {
  // 1e39 is above the largest float, about 3.4e38, so it becomes infinity on reading. JSON has no
  // literal for infinity, which is why a plain number has to carry it.
  const auto curve = json::FromJson<AnimationCurve>(R"({"keys": [[0, 2, 0, 1e39], {"time": 1, "value": 5,
      "inTangent": -1e39}]})");
  EXPECT_EQ(curve.keys[0].outTangent, INF);
  EXPECT_EQ(curve.keys[1].inTangent, -INF);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
  const std::string written = json::ToJson(curve);
  EXPECT_EQ(written, R"({"keys":[[0.0,2.0,0.0,1e+39],[1.0,5.0,-1e+39,0.0]]})");
  // Reading the written text and writing it again must change nothing, or a curve would drift each
  // time it is saved.
  EXPECT_EQ(json::ToJson(json::FromJson<AnimationCurve>(written)), written);
}

// The path goes as deep as the fault can be placed: a key with three numbers is named whole, a
// wrong element by its index, a wrong member by its name.
TEST(AnimationCurveTest, AMalformedKeyNamesItsField) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"keys": [[0, 1, 0, 2], [1, 3, 2]]})", "field 'keys[1]'"},
      {R"({"keys": [[0, 1, 0, "steep"]]})", "field 'keys[0][3]'"},
      {R"({"keys": [{"time": 0, "value": "high"}]})", "field 'keys[0].value'"},
      {R"({"keys": [7]})", "field 'keys[0]'"},
  };
  for (const auto& c : cases) {
    try {
      json::FromJson<AnimationCurve>(c.text);
      // Without this, a text that is read without an error would pass the test unnoticed.
      ADD_FAILURE() << c.text << " was read";
    } catch (const json::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace platform::anim
