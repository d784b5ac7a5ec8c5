/*
 * Pins the scalar helpers in Mathf: tolerant comparison, rounding to int, and interpolation,
 * wrapping and angle arithmetic. Each test runs a table of inputs with results worked out by hand,
 * chosen around the places where the helpers clamp, wrap or change sign.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/engine/math/mathf.h"

namespace platform {
namespace {

TEST(FloatHelpers, ApproximatelyIsRelativeWithADenormalFloorNearZero) {
  struct Case {
    float a;
    float b;
    bool equal;
  };
  // The rows fit a limit of a millionth of the larger magnitude, but at least 8 × Epsilon. At 1e6
  // that allows a difference of about 1, so 0.5 passes and 2 fails; next to zero just the tiny
  // floor is left.
  const Case cases[] = {
      {1.0f, 1.0f, true},
      {1.0f, 1.0f + 5e-7f, true},
      {1.0f, 1.0f + 2e-6f, false},
      {1e6f, 1e6f + 0.5f, true},  // a millionth of the larger value
      {1e6f, 1e6f + 2.0f, false},
      {-3.0f, -3.0f - 1e-6f, true},
      {0.0f, 0.0f, true},
      {0.0f, Mathf::Epsilon * 7, true},  // the floor is 8 × the smallest float
      {0.0f, Mathf::Epsilon * 9, false},
      {0.0f, 1e-30f, false},  // not the machine epsilon
      {0.1f + 0.2f, 0.3f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(FloatHelpers, RoundToIntSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float in;
    int out;
  };
  // 0.49999997 must give 0; adding 0.5 and taking the floor would give 1, because the float sum
  // rounds up to 1. Values beyond the int range stop at its ends, and NaN becomes 0.
  const Case cases[] = {
      {0.5f, 0},        {1.5f, 2},   {2.5f, 2},        {3.5f, 4},         {-0.5f, 0},
      {-1.5f, -2},      {-2.5f, -2}, {2.4f, 2},        {2.6f, 3},         {-2.6f, -3},
      {0.49999997f, 0}, {7.0f, 7},   {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::nanf(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(FloatHelpers, InterpolationAndWrapping) {
  struct Case {
    const char* what;
    float actual;
    float expected;
  };
  // Repeat stays in 0 to the length even for negative input: -1 becomes 2. PingPong with length 3
  // has a period of 6, so 4 has come back to 2 and 7 is at 1 again. LerpAngle goes the short 40°
  // from 350 to 30, and its result is not wrapped: 350 + 20 = 370. InverseLerp on an empty range
  // gives 0 instead of dividing by zero.
  const Case cases[] = {
      {"Lerp clamps", Mathf::Lerp(10, 20, 1.5f), 20},
      {"Lerp", Mathf::Lerp(10, 20, 0.25f), 12.5f},
      {"LerpUnclamped", Mathf::LerpUnclamped(10, 20, 1.5f), 25},
      {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
      {"InverseLerp clamps", Mathf::InverseLerp(10, 20, 30), 1},
      {"InverseLerp empty range", Mathf::InverseLerp(5, 5, 7), 0},
      {"Clamp01", Mathf::Clamp01(-2), 0},
      {"Repeat", Mathf::Repeat(7.5f, 3), 1.5f},
      {"Repeat negative", Mathf::Repeat(-1, 3), 2},
      {"PingPong rising", Mathf::PingPong(1, 3), 1},
      {"PingPong falling", Mathf::PingPong(4, 3), 2},
      {"PingPong second lap", Mathf::PingPong(7, 3), 1},
      {"MoveTowards step", Mathf::MoveTowards(0, 10, 3), 3},
      {"MoveTowards down", Mathf::MoveTowards(0, -10, 3), -3},
      {"MoveTowards arrives", Mathf::MoveTowards(9, 10, 3), 10},
      {"Sign of zero", Mathf::Sign(0), 1},
      {"Sign", Mathf::Sign(-0.1f), -1},
      {"DeltaAngle across 0", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle backwards", Mathf::DeltaAngle(10, 350), -20},
      {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
      {"DeltaAngle many turns", Mathf::DeltaAngle(0, 725), 5},
      {"LerpAngle short way", Mathf::LerpAngle(350, 30, 0.5f), 370},
      {"LerpAngle clamps", Mathf::LerpAngle(0, 90, 2), 90},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

}  // namespace
}  // namespace platform
