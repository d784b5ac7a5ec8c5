#pragma once
// Geometry helpers on Vector3: finiteness checks, and the point of a triangle nearest to a point with its
// barycentric weights. Pure functions.

#include "platform/engine/math/vector3.h"

namespace hollin {

class VectorExtensionMethods {
 public:
  // True when any component is NaN, respectively infinite.
  static bool IsNaN(platform::Vector3 v);
  static bool IsInfinity(platform::Vector3 v);

  // The point of triangle (c0, c1, c2) nearest to `point`: the projection onto the triangle's plane when
  // it falls inside, else the nearest point of the edge opposite the first negative weight (c0's, then
  // c1's, then c2's). `barycentric` receives the weights of c0, c1, c2 (summing to 1) that give the
  // returned point. A degenerate triangle gives c0 with weights (1, 0, 0).
  static platform::Vector3 ClosestPointToTriangle(platform::Vector3 point, platform::Vector3 c0,
                                                  platform::Vector3 c1, platform::Vector3 c2,
                                                  platform::Vector3& barycentric);
};

}  // namespace hollin
