/*
 * Box arithmetic on a stored centre and half-size. Growing to take in a point goes through the min
 * and max corners, which SetMinMax turns back into the stored form. The overlap and containment
 * tests compare corners axis by axis with inclusive limits, and the ray test narrows one parameter
 * range over the three axes.
 */
#include "platform/engine/math/bounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  // Uses the extents just computed, so the order matters: min 2 and max 6 give extents 2, then
  // centre 4.
  center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
  // The two opposite corners suffice, since they hold the extremes on every axis.
  Encapsulate(bounds.min());
  Encapsulate(bounds.max());
}

void Bounds::Expand(float amount) {
  extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(Vector3 amount) {
  extents += amount * 0.5f;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::Contains(Vector3 point) const {
  Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  return Vector3::Max(min(), Vector3::Min(max(), point));
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance;
  return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: clip the ray's parameter range against each pair of faces.
  float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  Vector3 direction = ray.direction();
  float dir[3] = {direction.x, direction.y, direction.z};
  Vector3 lo = min(), hi = max();
  float low[3] = {lo.x, lo.y, lo.z};
  float high[3] = {hi.x, hi.y, hi.z};

  // Starting at 0 rules out boxes behind the origin: a slab left at t = -1 makes exit -1, below
  // enter.
  float enter = 0;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it misses unless its origin lies
    // between them; this also avoids dividing by zero.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
        distance = 0;
        return false;
      }
      continue;
    }
    float t0 = (low[axis] - origin[axis]) / dir[axis];
    float t1 = (high[axis] - origin[axis]) / dir[axis];
    // A negative direction meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) {
      distance = 0;
      return false;
    }
  }
  distance = enter;
  return true;
}

}  // namespace platform
