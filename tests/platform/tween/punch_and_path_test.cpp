/*
 * Drives punch and path tweens and compares the values they write with positions worked out by
 * hand. Some tests jump along the timeline with Goto and read exact points; others run frames
 * through the fixture's Step and check where the value has been and where it ends. The tweens read
 * and write through lambdas over local variables or through a Transform, so those must outlive the
 * frames being run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

class PunchAndPathTest : public testing::EngineFixture {};

TEST_F(PunchAndPathTest, APunchSwingsOutAndBackAndEndsOnItsStart) {
  const Vector3 start(1, 2, 3);
  Vector3 value = start;
  // Ten swings over one second: out to the punch at 1/11, back past the start at 2/11, ...
  Tween punch = Punch([&] { return value; }, [&](Vector3 v) { value = v; }, Vector3(0, 2, 0), 1, 10, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetAutoKill(false);
  punch.Goto(1 / 11.0f);
  EXPECT_EQ(value, Vector3(1, 4, 3));
  punch.Goto(2 / 11.0f);
  EXPECT_EQ(value, Vector3(1, 2 - 0.9f, 3));  // 0.9 of the punch, halved by the elasticity
  // The next outward swing has lost two tenths of the punch: 2 * 0.8 = 1.6. Elasticity scales the
  // swings past the start, not the outward ones, so this one is not halved.
  punch.Goto(3 / 11.0f);
  EXPECT_EQ(value, Vector3(1, 2 + 1.6f, 3));
  punch.Goto(1);
  EXPECT_EQ(value, start);
}

TEST_F(PunchAndPathTest, WithoutElasticityAPunchNeverSwingsPastItsStart) {
  // Both begin at the start value, so lowest stays 0 unless the setter is handed a negative x.
  float lowest = 0, highest = 0;
  Vector3 value;
  Punch([&] { return value; },
        [&](Vector3 v) {
          value = v;
          lowest = std::min(lowest, v.x);
          highest = std::max(highest, v.x);
        },
        Vector3(5, 0, 0), 0.5f, 10, 0);
  // 40 frames of 1/60 s make 0.67 s, past the punch's half second. The peak check below is looser
  // than the full 5 because a frame need not land on the peak.
  Step(40, 1.0 / 60);
  EXPECT_GE(lowest, 0);
  EXPECT_GT(highest, 3);
  EXPECT_EQ(value, Vector3::zero());
}

TEST_F(PunchAndPathTest, TransformPunchesReturnToTheirStart) {
  Transform& t = GameObject::Create("root").transform();
  t.set_localPosition(Vector3(4, 0, 0));
  t.set_localScale(Vector3(2, 2, 2));
  t.set_localRotation(Quaternion::Euler(0, 30, 0));
  DOPunchPosition(t, Vector3(0, 1, 0), 0.3f, 5, 0.5f);
  DOPunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.3f);
  DOPunchRotation(t, Vector3(0, 0, 20), 0.3f, 10, 0.5f);
  // 0.1 s falls inside the 0.3 s punches; the 20 frames further down bring the total to 0.43 s,
  // after their end.
  Step(6, 1.0 / 60);
  EXPECT_NE(t.localPosition(), Vector3(4, 0, 0));
  EXPECT_NE(t.localScale(), Vector3(2, 2, 2));
  EXPECT_NE(t.localRotation(), Quaternion::Euler(0, 30, 0));
  Step(20, 1.0 / 60);
  EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(t.localRotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(PunchAndPathTest, ALinearPathMovesAtAnEvenSpeedFromWhereItIs) {
  Transform& t = GameObject::Create("walker").transform();
  // Legs of 3 and 4: seven seconds at one unit a second.
  Tween path = DOPath(t, {Vector3(3, 0, 0), Vector3(3, 4, 0)}, 7).SetEase(Ease::Linear).SetAutoKill(false);
  path.Goto(2);
  EXPECT_EQ(t.position(), Vector3(2, 0, 0));
  // Five units along: 3 use up the first leg and 2 go up the second, giving (3, 2, 0). The
  // walker's own position is the start and is not in the list.
  path.Goto(5);
  EXPECT_EQ(t.position(), Vector3(3, 2, 0));
  path.Goto(7);
  EXPECT_EQ(t.position(), Vector3(3, 4, 0));
}

TEST_F(PunchAndPathTest, ACurvedPathPassesThroughEveryPointAtAnAlmostEvenSpeed) {
  Vector3 value(0, 0, 0);
  std::vector<Vector3> trail;
  const Vector3 middle(5, 3, 0), end(10, 0, 0);
  Path([&] { return value; },
       [&](Vector3 v) {
         value = v;
         trail.push_back(v);
       },
       {middle, end}, 1, PathType::CatmullRom, 10)
      .SetEase(Ease::Linear);
  Step(100, 0.01);
  // One setter call per frame, so trail[24] is the value at 0.25 s. An ASSERT, because the
  // indexing below needs these entries to exist.
  ASSERT_EQ(trail.size(), 100u);
  EXPECT_EQ(trail.back(), end);
  float nearest = 1e9f;
  for (const Vector3& point : trail) nearest = std::min(nearest, Vector3::Distance(point, middle));
  EXPECT_LT(nearest, 0.1f);
  // Not the straight legs: a quarter of the way it is off the first leg (y = 0.6 x).
  const Vector3 quarter = trail[24];
  EXPECT_GT(std::abs(quarter.y - 0.6f * quarter.x), 0.1f);
  // Measured in ten samples a leg, the speed stays within a fifth of the mean.
  float length = 0;
  for (std::size_t i = 1; i < trail.size(); ++i) length += Vector3::Distance(trail[i - 1], trail[i]);
  const float mean = length / static_cast<float>(trail.size() - 1);
  for (std::size_t i = 1; i < trail.size(); ++i) {
    EXPECT_NEAR(Vector3::Distance(trail[i - 1], trail[i]), mean, 0.2f * mean) << "at step " << i;
  }
}

}  // namespace
}  // namespace platform::tween
