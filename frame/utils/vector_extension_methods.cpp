/*
 * Checks vectors for NaN or infinite components and maps a point to a triangle through barycentric
 * weights. Weights that are all non-negative are used directly; a negative one sends the point to
 * an edge through SegmentParameter.
 */
#include "frame/utils/vector_extension_methods.h"

#include <algorithm>
#include <cmath>

namespace hollin {

using platform::Vector3;

namespace {

// Parameter of the point of segment a-b nearest to p, in [0, 1].
float SegmentParameter(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float length = Vector3::Dot(ab, ab);
  // Coinciding ends would divide by zero; 0 selects a.
  if (length <= 0) return 0;
  return std::clamp(Vector3::Dot(p - a, ab) / length, 0.0f, 1.0f);
}

}  // namespace

bool VectorExtensionMethods::IsNaN(Vector3 v) {
  return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

bool VectorExtensionMethods::IsInfinity(Vector3 v) {
  return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z);
}

Vector3 VectorExtensionMethods::ClosestPointToTriangle(Vector3 point, Vector3 c0, Vector3 c1, Vector3 c2,
                                                       Vector3& barycentric) {
  Vector3 e0 = c1 - c0;
  Vector3 e1 = c2 - c0;
  Vector3 v = point - c0;
  float d00 = Vector3::Dot(e0, e0);
  float d01 = Vector3::Dot(e0, e1);
  float d11 = Vector3::Dot(e1, e1);
  float d20 = Vector3::Dot(v, e0);
  float d21 = Vector3::Dot(v, e1);
  float denominator = d00 * d11 - d01 * d01;
  // Zero when the corners lie on one line; the negated test also catches NaN.
  if (!(std::abs(denominator) > 0)) {
    barycentric = Vector3(1, 0, 0);
    return c0;
  }
  // For corners (0,0,0), (2,0,0), (0,2,0) and point (1,0.5,3), w1 is 8/16 and w2 is 4/16, leaving
  // w0 at 0.25; the result is (1,0.5,0).
  float w1 = (d11 * d20 - d01 * d21) / denominator;
  float w2 = (d00 * d21 - d01 * d20) / denominator;
  float w0 = 1 - w1 - w2;
  if (w0 < 0) {
    float t = SegmentParameter(point, c1, c2);
    barycentric = Vector3(0, 1 - t, t);
  } else if (w1 < 0) {
    float t = SegmentParameter(point, c0, c2);
    barycentric = Vector3(1 - t, 0, t);
  } else if (w2 < 0) {
    float t = SegmentParameter(point, c0, c1);
    barycentric = Vector3(1 - t, t, 0);
  } else {
    barycentric = Vector3(w0, w1, w2);
  }
  return c0 * barycentric.x + c1 * barycentric.y + c2 * barycentric.z;
}

}  // namespace hollin
