/*
 * Checks the engine's box, plane, ray and rectangle types against hand-worked geometry. The cases
 * concentrate on boundaries: faces and edges that only touch, points on an edge, and rays that run
 * parallel to a surface or start inside a box. Float results are mostly compared through Near or a
 * small tolerance, while integer rectangles are compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/rect_int.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

TEST(BoundsMath, EncapsulateGrowsAZeroBoxToHoldEverything) {
  // The constructor takes a centre and a full size, not two corners.
  Bounds box({1, 1, 1}, Vector3::zero());
  box.Encapsulate(Vector3{-1, 2, 1});
  // This box spans x 4 to 6 and y and z -1 to 1. Joined with the box so far, x -1 to 1, y 1 to 2
  // and z 1, it gives the corners below, and the centre moves with them.
  box.Encapsulate(Bounds({5, 0, 0}, {2, 2, 2}));
  EXPECT_TRUE(Near(box.min(), {-1, -1, -1}));
  EXPECT_TRUE(Near(box.max(), {6, 2, 1}));
  EXPECT_TRUE(Near(box.center, {2.5f, 0.5f, 0}));
  EXPECT_TRUE(Near(box.size(), {7, 3, 2}));

  box.Encapsulate(Vector3{0, 0, 0});  // already inside: nothing changes
  EXPECT_TRUE(Near(box.size(), {7, 3, 2}));
  box.Expand(2);  // size grows by the amount, extents by half of it
  EXPECT_TRUE(Near(box.size(), {9, 5, 4}));
  EXPECT_TRUE(Near(box.extents, {4.5f, 2.5f, 2}));
}

TEST(BoundsMath, IntersectsContainsAndClosestPoint) {
  // Size 2 about the origin, so it runs from -1 to 1 on each axis.
  Bounds unit(Vector3::zero(), {2, 2, 2});
  struct Case {
    Bounds other;
    bool intersects;
  };
  // The second box spans x 1 to 5 and shares just the face x = 1 with unit, which counts as a hit.
  // The third starts at x = 2.1 and leaves a gap.
  const Case cases[] = {
      {Bounds({1, 1, 1}, {1, 1, 1}), true},
      {Bounds({3, 0, 0}, {4, 4, 4}), true},  // faces touch
      {Bounds({3.1f, 0, 0}, {2, 2, 2}), false},
      {Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}), true},  // wholly inside
      {Bounds({0, 5, 0}, {1, 1, 1}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unit.Intersects(c.other), c.intersects) << ::testing::PrintToString(c.other.center);
    // The answer must not depend on which box is asked.
    EXPECT_EQ(c.other.Intersects(unit), c.intersects);
  }
  EXPECT_TRUE(unit.Contains({1, -1, 0.5f}));
  EXPECT_FALSE(unit.Contains({1.01f, 0, 0}));
  // Each axis is clamped to the box by itself: 5 becomes 1, 0.5 stays, -3 becomes -1. A point
  // inside comes back unchanged.
  EXPECT_TRUE(Near(unit.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1}));
  EXPECT_TRUE(Near(unit.ClosestPoint({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f}));
}

TEST(BoundsMath, IntersectRayGivesTheEntryDistance) {
  Bounds box({0, 0, 10}, {2, 2, 2});
  // Starts at a value that no expected result has, so a call that leaves it unset fails. The near
  // face lies at z = 10 - 1 = 9.
  float distance = -1;
  EXPECT_TRUE(box.IntersectRay(Ray(Vector3::zero(), Vector3::forward()), distance));
  EXPECT_NEAR(distance, 9, 1e-4f);
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, Vector3::up()), distance));
  EXPECT_EQ(distance, 0);  // starting inside
  EXPECT_FALSE(box.IntersectRay(Ray(Vector3::zero(), Vector3::back())));
  EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, Vector3::forward())));  // parallel, beside it
  // A slanted ray: it is within the box's x range and its z range over the same stretch, from (-1,
  // 0, 9) to (1, 0, 11).
  EXPECT_TRUE(box.IntersectRay(Ray({-10, 0, 0}, {10, 0, 10})));
}

TEST(PlaneMath, RaycastHitsAheadAndMissesBehindOrAlong) {
  Plane ground(Vector3::up(), Vector3{0, 1, 0});  // y = 1
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  };
  // enter is a distance along the normalized direction. The slanted ray drops 4 units while moving
  // 4 forward, so it travels 4 × √2.
  const Case cases[] = {
      {Ray({0, 5, 0}, Vector3::down()), true, 4},     {Ray({0, 5, 0}, {0, -1, 1}), true, 4 * 1.41421356f},
      {Ray({0, -3, 0}, Vector3::up()), true, 4},       // from below
      {Ray({0, 5, 0}, Vector3::up()), false, -4},      // the plane is behind
      {Ray({0, 5, 0}, Vector3::forward()), false, 0},  // parallel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ray.direction()));
    // Misses must write enter as well, -4 for a plane behind and 0 for a parallel ray; a leftover
    // 123 would fail.
    float enter = 123;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
    if (c.hit) {
      EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, -2, 7}), -3);
  EXPECT_TRUE(ground.GetSide({0, 2, 0}));
  EXPECT_FALSE(ground.GetSide({0, 0, 0}));

  // The order of the three points decides which way the normal faces; this order gives up.
  Plane throughPoints(Vector3::zero(), Vector3::forward(), Vector3::right());
  EXPECT_TRUE(Near(throughPoints.normal, Vector3::up()));
  EXPECT_TRUE(Near(Ray({1, 1, 1}, {0, 0, 3}).direction(), Vector3::forward()));
}

TEST(RectMath, EdgesContainmentAndOverlap) {
  Rect rect = Rect::MinMaxRect(1, 2, 5, 4);
  // The constructor takes x, y, width and height, so the corners (1, 2) and (5, 4) become a size
  // of 4 by 2.
  EXPECT_EQ(rect, Rect(1, 2, 4, 2));
  EXPECT_EQ(rect.center(), Vector2(3, 3));
  EXPECT_TRUE(rect.Contains({1, 2}));   // min edges belong to the rect
  EXPECT_FALSE(rect.Contains({5, 3}));  // max edges do not
  EXPECT_FALSE(rect.Contains({3, 4}));
  EXPECT_TRUE(rect.Overlaps(Rect(4.5f, 3.5f, 10, 10)));
  EXPECT_FALSE(rect.Overlaps(Rect(5, 2, 1, 1)));  // only touching

  rect.set_xMin(0);  // the right edge stays
  EXPECT_FLOAT_EQ(rect.width, 5);
  EXPECT_FLOAT_EQ(rect.xMax(), 5);

  // Holds the cells x 0 to 1 and y 0 to 2, so (1, 2) is the last one inside.
  RectInt cells(0, 0, 2, 3);
  EXPECT_TRUE(cells.Contains({1, 2}));
  EXPECT_FALSE(cells.Contains({2, 0}));
  EXPECT_FALSE(cells.Contains({0, -1}));
  EXPECT_TRUE(cells.Overlaps(RectInt(1, 2, 5, 5)));
  EXPECT_FALSE(cells.Overlaps(RectInt(2, 0, 1, 1)));
  // With a negative size the rect reaches back from its position: 3 - 2 = 1, so it covers 1 to 3
  // on both axes.
  EXPECT_EQ(RectInt(3, 3, -2, -2).min(), Vector2Int(1, 1));
  EXPECT_TRUE(RectInt(3, 3, -2, -2).Contains({2, 2}));
}

}  // namespace
}  // namespace platform
