/*
 * Checks the vector helpers on small inputs whose results can be worked out by hand. The NaN and
 * infinity tests put one special value into an otherwise plain vector. The triangle test runs a
 * table of points and compares both the returned point and the weights written to the last
 * argument.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frame/utils/vector_extension_methods.h"

namespace hollin {
namespace {

using platform::Vector3;

TEST(VectorExtensionMethodsTest, AnyComponentMakesTheVectorNaNOrInfinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(VectorExtensionMethods::IsNaN(Vector3(1, 2, 3)));
  EXPECT_FALSE(VectorExtensionMethods::IsInfinity(Vector3(1, 2, 3)));
  EXPECT_TRUE(VectorExtensionMethods::IsNaN(Vector3(1, 2, nan)));
  EXPECT_TRUE(VectorExtensionMethods::IsNaN(Vector3(nan, 2, 3)));
  EXPECT_FALSE(VectorExtensionMethods::IsInfinity(Vector3(nan, 2, 3)));
  EXPECT_TRUE(VectorExtensionMethods::IsInfinity(Vector3(1, -inf, 3)));
  EXPECT_FALSE(VectorExtensionMethods::IsNaN(Vector3(1, -inf, 3)));
}

TEST(VectorExtensionMethodsTest, ClosestPointToTriangleProjectsOrFallsToTheEdgeOfTheWeights) {
  // Right triangle in the y = 0 plane.
  const Vector3 c0(0, 0, 0), c1(4, 0, 0), c2(0, 0, 4);
  struct Case {
    Vector3 point;
    Vector3 closest;
    Vector3 weights;
  };
  // Weights belong to c0, c1 and c2 in x, y, z order. For (1, 5, 1) the height drops out, c1 and
  // c2 get 1/4 each and c0 keeps 0.5. For (9, 0, -1) the raw weights are -1, 2.25 and -0.25, and
  // the result stops at the corner.
  const Case cases[] = {
      {{1, 5, 1}, {1, 0, 1}, {0.5f, 0.25f, 0.25f}},  // above the inside: straight down
      {{3, -2, 3}, {2, 0, 2}, {0, 0.5f, 0.5f}},      // beyond the hypotenuse (c0's weight < 0)
      {{-1, 1, 2}, {0, 0, 2}, {0.5f, 0, 0.5f}},      // beyond edge c0-c2 (c1's weight < 0)
      {{1, 0, -3}, {1, 0, 0}, {0.75f, 0.25f, 0}},    // beyond edge c0-c1 (c2's weight < 0)
      {{9, 0, -1}, {4, 0, 0}, {0, 1, 0}},            // past c1 along the hypotenuse: clamped to c1
  };
  for (const auto& c : cases) {
    Vector3 weights;
    Vector3 closest = VectorExtensionMethods::ClosestPointToTriangle(c.point, c0, c1, c2, weights);
    EXPECT_EQ(closest, c.closest) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_EQ(weights, c.weights) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_FLOAT_EQ(weights.x + weights.y + weights.z, 1.0f);
    // The weights must rebuild the point, so clamping the point without its weights would fail
    // here.
    EXPECT_EQ(c0 * weights.x + c1 * weights.y + c2 * weights.z, closest);
  }
}

}  // namespace
}  // namespace hollin
