/*
 * Pins the conventions and edge cases of Quaternion: which way angles turn, in what order Euler
 * axes apply, and how rotations are read back, aimed, blended, combined and measured. Most tests
 * rotate a vector and compare where it ends up, or compare whole rotations through SameRotation,
 * which ignores the sign of the quaternion. Degenerate inputs such as a zero direction or exactly
 * opposite vectors have their own cases.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/quaternion.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

// A rotation in degrees, a vector before it is applied, and the same vector afterwards.
struct TurnCase {
  Vector3 euler;
  Vector3 local;
  Vector3 world;
};

// Left-handed, y up: positive turns are clockwise seen along the axis. The mixed cases pin the order:
// roll about z first, then pitch about x, then yaw about y.
TEST(QuaternionRotation, EulerTurnsInTheEngineSenseAndOrder) {
  // Pitch then yaw: pitching leaves +x where it is, and the yaw takes it to back. In the reverse
  // order the yaw would take it to back first and the pitch would then lift it to up, so the row
  // tells the two orders apart.
  const TurnCase cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // a quarter turn takes +z to +x
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitching down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{90, 90, 0}, Vector3::right(), Vector3::back()},     // pitch before yaw
      {{0, 90, 90}, Vector3::right(), Vector3::up()},       // roll before yaw
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // roll before pitch
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.euler));
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.local, c.world));
  }
  // AngleAxis must turn the same way as Euler about the same axis.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionRotation, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // Negative and oversized angles come back wrapped: -30 as 330, 450 as 90. At a pitch of 90 or
  // 270, yaw and roll turn about the same line, so many pairs describe one rotation; the expected
  // answer puts it all in y and leaves z at 0.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},       {{45, 270, 120}, {45, 270, 120}},
      {{300, 15, 359}, {300, 15, 359}}, {{-30, -45, -60}, {330, 315, 300}}, {{0, 450, 0}, {0, 90, 0}},
      {{90, 30, 0}, {90, 30, 0}},      // straight down: yaw carries the whole heading
      {{270, 200, 0}, {270, 200, 0}},  // straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 euler = q.eulerAngles();
    for (float angle : {euler.x, euler.y, euler.z}) {
      EXPECT_GE(angle, 0.0f);
      // The range is half open: a full turn must come back as 0, not 360.
      EXPECT_LT(angle, 360.0f);
    }
    // Compared as a wrapped difference, so 359.99 counts as close to 0.
    EXPECT_NEAR(Mathf::DeltaAngle(euler.x, c.out.x), 0, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(euler.y, c.out.y), 0, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(euler.z, c.out.z), 0, 0.05f);
    // Whatever angles come out, they must rebuild the rotation they were read from.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), q));
  }
}

TEST(QuaternionRotation, LookRotationAimsForwardAndKeepsUpUpright) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0)));
  // Positive pitch looks down, so a direction sloping down at 45° is +45.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
  // The second argument says where up should point. A roll of -90 carries +y to +x, as asked.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()),
                           Quaternion::Euler(0, 0, -90)));

  Vector3 direction(1, 2, 3);
  Quaternion look = Quaternion::LookRotation(direction);
  EXPECT_TRUE(Near(look * Vector3::forward(), direction.normalized()));
  EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0, 1e-5f);  // no roll
  // An upside-down pose would also have a level right axis; this rules it out.
  EXPECT_GT(Vector3::Dot(look * Vector3::up(), Vector3::up()), 0);

  // Degenerate inputs still give a valid rotation.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
  // Forward is parallel to the default up here, so up cannot settle the roll. Just the aim is
  // checked.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionRotation, SlerpTakesTheShortWayAndClampsT) {
  Quaternion quarter = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 2.0f), quarter));
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, -1.0f), Quaternion::identity()));
  // Without the clamp, t = 2 carries on past the target to twice the turn.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f),
                           Quaternion::Euler(0, 180, 0)));

  // The same turn written as −q must not send the blend the long way round.
  Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
  // The dot product with identity is negative here. Blending without flipping the sign would go
  // the other way over 270° and be at -135° halfway, not 45°.
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionRotation, ComposesInvertsAndMeasures) {
  Quaternion a = Quaternion::Euler(10, 70, -20);
  Quaternion b = Quaternion::Euler(-35, 5, 60);
  Vector3 p(1, -2, 3);
  EXPECT_TRUE(Near((a * b) * p, a * (b * p)));  // b applies first
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * p), p));
  EXPECT_TRUE(Quaternion::Inverse(a) * a == Quaternion::identity());

  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
  // From 170 to -170 is 340° one way and 20° the other; the smaller one is wanted.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0)), 20, 1e-2f);
  // Exactly 0, even though rounding can leave the dot product of a with itself slightly off 1.
  EXPECT_EQ(Quaternion::Angle(a, a), 0);

  // The last argument is the largest step in degrees. With 200 the step is longer than the 90° to
  // go, and it stops on the target.
  Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30);
  EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 200),
                   Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionRotation, FromToRotationMapsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Lengths do not matter, so the third row needs no turn. For opposite vectors the cross product
  // is zero and gives no axis, so some perpendicular one has to be used.
  const Case cases[] = {
      {Vector3::up(), Vector3::forward()},
      {{1, 2, 3}, {-4, 0.5f, 2}},
      {Vector3::forward(), Vector3::forward() * 5},
      {Vector3::right(), Vector3::left()},  // opposite: any half turn will do
      {Vector3::up(), Vector3::down()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.from) + " -> " + ::testing::PrintToString(c.to));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()));
  }
}

}  // namespace
}  // namespace platform
