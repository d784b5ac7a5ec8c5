/*
 * Checks Matrix4x4 as a transform: building from position, rotation and scale, inversion,
 * multiplication and the two camera projections. Most checks push points through a matrix and
 * compare where they land, which also pins the element layout and the order in which factors
 * apply. IsIdentity supports the inverse tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/matrix4x4.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

// The tolerance is absolute and applies to each element by itself.
bool IsIdentity(const Matrix4x4& m, float tolerance = 1e-4f) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (std::fabs(m(row, col) - (row == col ? 1.0f : 0.0f)) > tolerance) return false;
    }
  }
  return true;
}

TEST(MatrixTransform, TrsScalesThenRotatesThenTranslates) {
  // Forward (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by (1, 2,
  // 3) to (3, 2, 3). Another order of the steps would land elsewhere.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), {3, 2, 3}));
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), {3, 2, 3}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), {2, 0, 0}));  // no translation
  // Translation sits in the last column, m(row, col).
  EXPECT_FLOAT_EQ(m(0, 3), 1);
  EXPECT_FLOAT_EQ(m(1, 3), 2);
  EXPECT_FLOAT_EQ(m(2, 3), 3);
  // The bottom row is 0, 0, 0, 1, so points keep w = 1.
  EXPECT_FLOAT_EQ(m.GetColumn(3).w, 1);
  EXPECT_FLOAT_EQ(m.GetRow(3).x, 0);
  EXPECT_FLOAT_EQ(m.transpose()(3, 0), 1);
}

TEST(MatrixTransform, TrsTimesItsInverseIsIdentity) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
      {{-5, 0.5f, 12}, {30, -45, 70}, {2, 0.5f, 3}},
      {{100, -200, 300}, {359, 181, 1}, {-1, 1, 1}},  // mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.position) + " " + ::testing::PrintToString(c.euler));
    Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    // Both orders are tried, since matrix multiplication does not commute.
    EXPECT_TRUE(IsIdentity(m * m.inverse()));
    EXPECT_TRUE(IsIdentity(m.inverse() * m));
    Vector3 p(0.3f, -7, 2);
    // Coordinates in the hundreds leave fewer float digits for the fraction, so this round trip
    // gets a wider tolerance.
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
  }
  EXPECT_TRUE(IsIdentity(Matrix4x4::identity()));
}

TEST(MatrixTransform, ProductAppliesTheRightFactorFirst) {
  Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one());
  Matrix4x4 b = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(20, 0, 0), {1, 2, 1});
  Vector3 p(1, 1, 1);
  // The product must equal applying b and then a by hand. Both turn and move, so swapping them
  // would change the result.
  EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
  Vector4 h = (a * b) * Vector4(p.x, p.y, p.z, 1);
  EXPECT_TRUE(Near(h, a.MultiplyPoint3x4(b.MultiplyPoint3x4(p))));
  EXPECT_FLOAT_EQ(h.w, 1);
}

TEST(MatrixTransform, PerspectiveMapsTheFrustumOntoClipSpace) {
  const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
  Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // Half the view height at distance 1, tan 30° = 0.577. Multiplied by a distance it gives the top
  // edge there, and by the aspect as well the right edge.
  float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
  // Camera space looks down −z; depth maps to −1 at the near plane and +1 at the far plane.
  EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, -zNear}), {0, 0, -1}));
  EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, -zFar}), {0, 0, 1}));
  EXPECT_TRUE(
      Near(projection.MultiplyPoint({halfHeight * aspect * zNear, halfHeight * zNear, -zNear}), {1, 1, -1}));
  // The divide by w: twice as far, half as far off-centre on screen.
  Vector3 nearCorner = projection.MultiplyPoint({-halfHeight * aspect * 10, 0, -10});
  // The same sideways offset at distance 10 lies on the left edge, x = -1; at 20 it is halfway to
  // the centre.
  Vector3 farCorner = projection.MultiplyPoint({-halfHeight * aspect * 10, 0, -20});
  EXPECT_NEAR(nearCorner.x, -1, 1e-4f);
  EXPECT_NEAR(farCorner.x, -0.5f, 1e-4f);

  // Near 1 and far 11 put the middle of the depth range at z = -6, which maps to 0. Distance does
  // not shrink x and y here.
  Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
  EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -3, -1}), {-1, -1, -1}));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 3, -11}), {1, 1, 1}));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, -6}), {0, 0, 0}));
}

TEST(MatrixTransform, SingularMatrixInvertsToZero) {
  // A zero x scale flattens space, so no inverse exists. The result must be exactly zero in each
  // element, with no infinity or NaN from dividing by a zero determinant.
  Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {0, 1, 1});
  Matrix4x4 inverse = flat.inverse();
  for (float value : inverse.values) EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace platform
