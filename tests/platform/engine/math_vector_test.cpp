/*
 * Checks the float and integer vector types: tolerant equality, normalizing, handedness,
 * projection and stepping, and the use of integer vectors as hash keys. Float vectors compare
 * equal within a small distance, so their tests probe both sides of that cutoff. Integer vectors
 * compare and hash exactly, and division by zero throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector2_int.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector3_int.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

TEST(VectorMath, EqualityToleratesSquaredDifferenceBelowOneTenBillionth) {
  // Approximate equality does not chain: x values of 0, 8e-6 and 1.6e-5 are equal to their
  // neighbours, but the first and last differ by 2.56e-10 squared.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3 - 5e-6f));  // squared difference 5e-11
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));          // 4e-10
  EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + 5e-6f));
  EXPECT_NE(Vector2(1, 2), Vector2(1, 2 + 2e-5f));
}

TEST(VectorMath, NormalizedIsZeroForVanishingVectors) {
  EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
  // The cutoff lies between the lengths 5e-6 and 2e-5. Below it there is no reliable direction,
  // and the result is zero rather than a blown-up rounding error.
  EXPECT_TRUE(Near(Vector3(2e-5f, 0, 0).normalized(), {1, 0, 0}));
  EXPECT_TRUE(Near(Vector3(5e-6f, 0, 0).normalized(), Vector3::zero()));
  EXPECT_TRUE(Near(Vector2(5e-6f, 0).normalized(), Vector2::zero()));
  Vector3 v(0, 0, 7);
  v.Normalize();
  EXPECT_TRUE(Near(v, Vector3::forward()));
}

// Left-handed: right × up = forward, and a clockwise turn about up (seen from above) is positive.
TEST(VectorMath, CrossAndSignedAngleFollowTheLeftHandedFrame) {
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
  // The third argument is the axis that decides the sign: forward to right is clockwise seen from
  // above, so it is +90 about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-3f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45, 1e-3f);
  // A zero vector has no direction, and the angle is given as 0 instead of NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
  // In 2D the positive sense is anticlockwise, from +x to +y.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3f);
}

TEST(VectorMath, ProjectionClampingAndStepping) {
  struct Case {
    const char* what;
    Vector3 actual;
    Vector3 expected;
  };
  // Project ignores the length of the vector projected on: (3, 4, 5) · (0, 2, 0) = 8, divided by
  // the squared length 4 gives 2, times (0, 2, 0) gives (0, 4, 0). ProjectOnPlane keeps the rest,
  // (3, 0, 5). The 2D step of 2.5 is half of the length 5 of (3, 4), and (6, 8) has length 10, so
  // clamping to 5 halves it.
  const Case cases[] = {
      {"Project", Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}},
      {"Project on zero", Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero()},
      {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}},
      {"ClampMagnitude long", Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}},
      {"ClampMagnitude short", Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}},
      {"MoveTowards step", Vector3::MoveTowards(Vector3::zero(), {0, 0, 10}, 4), {0, 0, 4}},
      {"MoveTowards arrives", Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4), {0, 0, 10}},
      {"Lerp clamps", Vector3::Lerp(Vector3::zero(), {2, 4, 6}, 3), {2, 4, 6}},
      {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::zero(), {2, 4, 6}, -0.5f), {-1, -2, -3}},
      {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
      {"Min", Vector3::Min({1, 5, -2}, {3, 0, -1}), {1, 0, -2}},
      {"Max", Vector3::Max({1, 5, -2}, {3, 0, -1}), {3, 5, -1}},
      {"Vector2 lifts with z = 0", Vector3(Vector2(1, 2)), {1, 2, 0}},
      {"Vector2 MoveTowards", Vector3(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f)), {1.5f, 2, 0}},
      {"Vector2 ClampMagnitude", Vector3(Vector2::ClampMagnitude({6, 8}, 5)), {3, 4, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(c.actual, c.expected)) << c.what;
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5);
  EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
}

TEST(VectorMath, IntegerVectorsAreExactHashableKeys) {
  std::unordered_map<Vector2Int, int> slots;
  // Seven values on each axis, negatives included, give 49 separate keys. Mirrored keys such as
  // (3, -2) and (-2, 3) must not merge; the latter holds -2 × 10 + 3 = -17.
  for (int x = -3; x <= 3; ++x) {
    for (int y = -3; y <= 3; ++y) slots[{x, y}] = x * 10 + y;
  }
  EXPECT_EQ(slots.size(), 49u);
  EXPECT_EQ(slots.at({-2, 3}), -17);
  EXPECT_EQ(slots.count({3, -2}), 1u);
  EXPECT_EQ(slots.count({4, 0}), 0u);

  // The repeated (1, 2, 3) is stored once, while (3, 2, 1) is a different key because order
  // counts.
  std::unordered_set<Vector3Int> cells = {{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
  EXPECT_EQ(cells.size(), 2u);

  EXPECT_EQ(Vector2Int(3, -4) + Vector2Int::up() * 2, Vector2Int(3, -2));
  EXPECT_EQ(Vector2Int(3, -4) * Vector2Int(2, 2), Vector2Int(6, -8));
  // Integer division truncates towards zero, so -7 / 2 is -3, not -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_EQ(Vector3Int(1, 2, 3) - Vector3Int::forward(), Vector3Int(1, 2, 2));
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  // √(4 + 9 + 36) = 7; the distance between integer vectors is a float.
  EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7);
  EXPECT_TRUE(Near(Vector3(Vector3Int(1, -2, 3)), {1, -2, 3}));
  // Dividing an int by zero is undefined behaviour in C++, so the operator has to throw before it
  // divides.
  EXPECT_THROW(Vector2Int(1, 1) / 0, std::domain_error);
  EXPECT_THROW(Vector3Int(1, 1, 1) / 0, std::domain_error);
}

}  // namespace
}  // namespace platform
