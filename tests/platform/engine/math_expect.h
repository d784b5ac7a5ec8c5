/*
 * The PrintTo overloads let gtest show engine values as numbers when a check fails. Near and
 * SameRotation return an AssertionResult, so EXPECT_TRUE reports both values instead of a bare
 * false.
 */
#pragma once
// Tolerant comparisons and readable failure output for the maths tests.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/engine/math.h"

namespace platform {

// gtest finds PrintTo by argument-dependent lookup, so these overloads must stay in the namespace
// of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The tolerance applies to each axis by itself, not to the distance. Zero asks for exact equality,
// and a NaN fails.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << ::testing::PrintToString(expected);
}

// Same rotation: q and −q count as equal here.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, double degrees = 0.1) {
  // The angle between two rotations is twice the arc cosine of |dot|: 0.7071 gives 90°. Rounding
  // can push dot just past 1, where acos returns NaN, hence the cap.
  double dot = std::fabs(static_cast<double>(Quaternion::Dot(actual, expected)));
  double angle = 2.0 * std::acos(dot > 1.0 ? 1.0 : dot) * 180.0 / 3.14159265358979;
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle << "° from "
                                       << ::testing::PrintToString(expected);
}

}  // namespace platform
