/*
 * Calls the easing function directly, without an engine, and compares its progress with known
 * points of the curves. Evaluate takes the ease, the elapsed time and the duration, then an
 * overshoot that elastic eases read as an amplitude and flashes as a count, and last a period.
 * Beside the curves themselves, the tests fix the numbers of the enum, the changeable default ease
 * and the results for zero or negative durations. That default is shared state, so a test that
 * changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/tween/ease.h"

namespace platform::tween {
namespace {

struct EaseCase {
  Ease ease;
  float time;  // of a duration of 1
  float expected;
  // Cases that leave this out use the library's default, so the elastic rows that need a plain
  // amplitude pass 1 explicitly.
  float overshootOrAmplitude = DEFAULT_OVERSHOOT;
  friend void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << "ease " << static_cast<int>(c.ease) << " at " << c.time;
  }
};

class StandardCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(StandardCurveTest, MatchesTheCurveAtAFixedPoint) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.time, 1, c.overshootOrAmplitude), c.expected, 1e-5f);
  // The same point of a longer tween gives the same progress (elastic periods scale with it).
  EXPECT_NEAR(Evaluate(c.ease, c.time * 4, 4, c.overshootOrAmplitude), c.expected, 1e-5f);
}

// The values can be checked by hand: InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad mirrors it to
// 0.75. The in-out kinds fit the in curve into the first half at half height, so InOutBounce at
// 0.25 is half of InBounce at 0.5, 0.234375 / 2 = 0.1171875. Back and elastic eases may leave the
// range from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Families, StandardCurveTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.75f, 0.984375f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
        EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f, 1},
        EaseCase{Ease::OutElastic, 0.5f, 1.015625f, 1}, EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f, 1},
        // Elastic swings grow with the default amplitude (the overshoot's default).
        EaseCase{Ease::InElastic, 0.5f, -0.0528837f}, EaseCase{Ease::OutElastic, 0.5f, 0.9783663f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseTest, EveryStandardCurveRunsFromZeroToOne) {
  // Relies on the enum being numbered without gaps from Linear to InOutBounce. The flash kinds
  // come after it and are left out, since an even count of flashes ends at 0.
  for (int number = static_cast<int>(Ease::Linear); number <= static_cast<int>(Ease::InOutBounce); ++number) {
    const auto ease = static_cast<Ease>(number);
    EXPECT_NEAR(Evaluate(ease, 0, 1), 0, 1e-6f) << "ease " << number;
    EXPECT_NEAR(Evaluate(ease, 1, 1), 1, 1e-6f) << "ease " << number;
  }
}

// Pins the integers themselves: a new enumerator put in the middle would shift those after it and
// change the meaning of any stored number.
TEST(EaseTest, AssetNumbersKeepTheStandardOrder) {
  EXPECT_EQ(static_cast<int>(Ease::Unset), 0);
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
  EXPECT_EQ(static_cast<int>(Ease::InOutQuad), 7);
  EXPECT_EQ(static_cast<int>(Ease::OutCirc), 21);
  EXPECT_EQ(static_cast<int>(Ease::OutElastic), 24);
  EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

TEST(EaseTest, UnsetFollowsTheDefaultEaseWhichStartsAsOutQuad) {
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f, 1), 0.75f);
  // The default is looked up when Evaluate runs, so the same Unset call now gives 0.25 instead of
  // 0.75.
  SetDefaultEase(Ease::InQuad);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f, 1), 0.25f);
  // Restores the default for later tests in this process. The checks above are EXPECTs, which do
  // not return early, so a failed one cannot skip this line.
  SetDefaultEase(Ease::OutQuad);
}

TEST(EaseTest, ZeroOvershootAndPeriodGiveThePlainCurves) {
  // Back without overshoot is a cubic; elastic amplitude is at least 1 and period 0 means the default.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 1, 0, 0), 0.875f, 1e-6f);
  // With no overshoot only the cube is left: 0.5 cubed is 0.125, and the out curve mirrors it to
  // 0.875.
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 1, 0, 0), 0.125f, 1e-6f);
  // The amplitude of 0 is raised to 1, which gives the same 1.015625 as the table's OutElastic row
  // with amplitude 1.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 1, 0, 0), 1.015625f, 1e-5f);
}

TEST(EaseTest, AZeroDurationIsAlreadyAtTheEnd) {
  EXPECT_EQ(Evaluate(Ease::InQuad, 0, 0), 1);
  // A negative duration counts as finished too, whatever the time.
  EXPECT_EQ(Evaluate(Ease::OutBounce, 3, -1), 1);
}

TEST(EaseTest, FlashGoesBackAndForthItsCountOfTimes) {
  // Three flashes: up, down, up; two flashes end back on the start.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 6.0f, 1, 3), 0.5f, 1e-5f);
  // Three flashes make swings a third long: the first peaks at 1/3, the second is halfway down at
  // 0.5, and the third ends on 1.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 3.0f, 1, 3), 1.0f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 1, 3), 0.5f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1, 1, 3), 1.0f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1, 1, 2), 0.0f, 1e-5f);
  // The shaped kinds ease each swing: halfway through the first swing.
  EXPECT_NEAR(Evaluate(Ease::InFlash, 0.25f, 1, 2), 0.25f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::OutFlash, 0.25f, 1, 2), 0.75f, 1e-5f);
  // Two flashes make swings of 0.5, so this time is a quarter of the way into the first, and the
  // in-out quad gives 2 × 0.25 squared = 0.125. The two checks above are at half a swing.
  EXPECT_NEAR(Evaluate(Ease::InOutFlash, 0.125f, 1, 2), 0.125f, 1e-5f);
}

}  // namespace
}  // namespace platform::tween
