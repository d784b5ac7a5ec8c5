/*
 * Answers ray and overlap questions for box, sphere and capsule colliders in world space. Each
 * query reads the transform when it is called, so nothing has to be refreshed after a move.
 * Raycast works on the collider directly and passes a success through Hit, while a miss leaves the
 * caller's hit untouched. Overlap tests go through worldShape, which reduces a collider to an
 * oriented box or a segment with a radius, and Overlaps then picks the method for the pair.
 * Colliders are registered with Physics on enable and unregistered on disable.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"

namespace platform::physics {

namespace {

// Compared with ray components and also with squared lengths; as a squared length it stands for a
// length of 1e-4.
constexpr float PARALLEL = 1e-8f;

float Axis(Vector3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 UnitAxis(int axis, float sign) {
  return {axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
}

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxAxis(Vector3 v) {
  return std::max({v.x, v.y, v.z});
}

// Distance along the ray to where it enters the sphere; negative for a miss or a ray starting inside.
float EnterSphere(const Ray& ray, Vector3 center, float radius) {
  // Solves the quadratic for a unit direction, so it has no leading coefficient. From 5 units in
  // front of a sphere of radius 1, aimed at its center, c = 24, b = -5 and the discriminant is 1,
  // which gives a distance of 4.
  const Vector3 toOrigin = ray.origin - center;
  const float c = Vector3::Dot(toOrigin, toOrigin) - radius * radius;
  if (c < 0) return -1;
  const float b = Vector3::Dot(toOrigin, ray.direction());
  const float discriminant = b * b - c;
  if (discriminant < 0) return -1;
  // The smaller root is the entry point. For a sphere behind the origin b is positive, so the
  // result is negative and callers read it as a miss.
  return -b - std::sqrt(discriminant);
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float length = Vector3::Dot(ab, ab);
  // A sphere arrives here as a segment of no length; returning a avoids dividing by zero.
  if (length <= PARALLEL) return a;
  return a + ab * std::clamp(Vector3::Dot(point - a, ab) / length, 0.0f, 1.0f);
}

Bounds AroundPoints(Vector3 a, Vector3 b, float radius) {
  Bounds bounds(a, Vector3::zero());
  bounds.Encapsulate(b);
  // The diameter is added to the full size, which moves each side out by one radius.
  bounds.Expand(radius * 2);
  return bounds;
}

// The capsule's axis ends and radius in world space.
struct WorldCapsule {
  // The ends are the centers of the end spheres, not the tips of the capsule.
  Vector3 bottom;
  Vector3 top;
  float radius;
};

WorldCapsule ToWorld(const CapsuleCollider& capsule) {
  const Transform& transform = capsule.transform();
  const Matrix4x4 matrix = transform.localToWorldMatrix();
  const Vector3 scale = Abs(transform.lossyScale());
  const int axis = std::clamp(capsule.direction, 0, 2);
  // Height scales with the capsule's own axis, radius with the larger of the other two. For height
  // 2, radius 0.5, direction 1 and scale (1, 3, 2), height is 6, radius 2 * 0.5 = 1 and half 3 - 1
  // = 2.
  const float height = std::fabs(capsule.height) * Axis(scale, axis);
  float across = 0;
  for (int other = 0; other < 3; ++other) {
    if (other != axis) across = std::max(across, Axis(scale, other));
  }
  const float radius = std::fabs(capsule.radius) * across;
  // A capsule no taller than its diameter gets 0 here and becomes a sphere.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  const Vector3 center = matrix.MultiplyPoint3x4(capsule.center);
  // Normalized because the scale is already in half; keeping the length would apply it twice.
  const Vector3 along = matrix.MultiplyVector(UnitAxis(axis, 1)).normalized();
  return {center - along * half, center + along * half, radius};
}

// ---- overlaps, for trigger pairs ----
constexpr float TOUCH = 1e-5f;
// Halving a convex distance along a segment this many times leaves well under a millionth of it.
constexpr int SEARCH_STEPS = 60;

Vector3 ClosestInBox(Vector3 point, const WorldShape& box) {
  // Relies on the box axes being perpendicular unit vectors. A point inside the box comes back as
  // itself, up to rounding, so its distance is about 0.
  const Vector3 offset = point - box.center;
  Vector3 result = box.center;
  for (int axis = 0; axis < 3; ++axis) {
    const float along =
        std::clamp(Vector3::Dot(offset, box.axes[axis]), -Axis(box.half, axis), Axis(box.half, axis));
    result = result + box.axes[axis] * along;
  }
  return result;
}

// Distance from a point to a box or to a segment (without its radius).
float DistanceTo(Vector3 point, const WorldShape& shape) {
  const Vector3 closest =
      shape.isBox ? ClosestInBox(point, shape) : ClosestOnSegment(point, shape.a, shape.b);
  return (point - closest).magnitude();
}

// The least distance from the segment a-b to a convex shape. The distance to a convex set is convex
// along a straight line, so a ternary search finds its minimum.
float SegmentDistance(Vector3 a, Vector3 b, const WorldShape& shape) {
  float low = 0;
  float high = 1;
  for (int step = 0; step < SEARCH_STEPS; ++step) {
    const float first = low + (high - low) / 3;
    const float second = high - (high - low) / 3;
    // Each step keeps two thirds of the range. On a tie the minimum lies between the two samples,
    // so dropping the upper third is still right.
    if (DistanceTo(Vector3::LerpUnclamped(a, b, first), shape) <=
        DistanceTo(Vector3::LerpUnclamped(a, b, second), shape)) {
      high = second;
    } else {
      low = first;
    }
  }
  return DistanceTo(Vector3::LerpUnclamped(a, b, (low + high) / 2), shape);
}

// Separating axes of two oriented boxes: the three faces of each and the nine edge pairs.
bool BoxesOverlap(const WorldShape& first, const WorldShape& second) {
  Vector3 axes[15];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    axes[count++] = first.axes[i];
    axes[count++] = second.axes[i];
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 cross = Vector3::Cross(first.axes[i], second.axes[j]);
      // Nearly parallel edges give a cross product too short to normalize reliably; the face axes
      // already cover that direction.
      if (cross.sqrMagnitude() > 1e-8f) axes[count++] = cross.normalized();
    }
  }
  const Vector3 between = second.center - first.center;
  for (int n = 0; n < count; ++n) {
    const Vector3 axis = axes[n];
    // Reach is the sum of both boxes' half extents along the axis. Two aligned unit cubes have a
    // reach of 0.5 + 0.5 = 1, so centers 1.2 apart on that axis leave a gap, and one gap is enough
    // to prove them separate.
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += Axis(first.half, i) * std::fabs(Vector3::Dot(first.axes[i], axis));
      reach += Axis(second.half, i) * std::fabs(Vector3::Dot(second.axes[i], axis));
    }
    if (std::fabs(Vector3::Dot(between, axis)) > reach + TOUCH) return false;
  }
  return true;
}

}  // namespace

void Collider::OnEnable() {
  Physics::Register(*this);
}

void Collider::OnDisable() {
  Physics::Unregister(*this);
}

bool Collider::Hit(float distance, const Ray& ray, Vector3 normal, RaycastHit& hit) const {
  // The hit holds non-const pointers although a raycast does not change the collider, hence the
  // casts.
  hit.collider = const_cast<Collider*>(this);
  hit.transform = &const_cast<Collider*>(this)->transform();
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  return true;
}

Bounds BoxCollider::bounds() const {
  const Matrix4x4 matrix = transform().localToWorldMatrix();
  const Vector3 half = Abs(size) * 0.5f;
  // Starts from a real corner, since an empty box at the origin would pull the origin into the
  // result.
  Bounds result(matrix.MultiplyPoint3x4(center - half), Vector3::zero());
  for (int corner = 1; corner < 8; ++corner) {
    // The bits of corner choose the signs: 5 is binary 101 and gives +x, -y, +z.
    const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    result.Encapsulate(matrix.MultiplyPoint3x4(center + Vector3::Scale(half, sign)));
  }
  return result;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  // In the box's own space the box is axis-aligned; the affine map keeps the ray's parameter, so the
  // distance found there is the world distance.
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
  // Must not be normalized: its changed length is what keeps enter equal to the world distance on
  // a scaled box.
  const Vector3 direction = toLocal.MultiplyVector(ray.direction());
  const Vector3 half = Abs(size) * 0.5f;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = Axis(origin, axis);
    const float d = Axis(direction, axis);
    const float low = Axis(center, axis) - Axis(half, axis);
    const float high = Axis(center, axis) + Axis(half, axis);
    // A ray parallel to this pair of faces cannot cross them, so it either misses outright or the
    // pair sets no limit. This also keeps d out of the divisions below.
    if (std::fabs(d) < PARALLEL) {
      if (o < low || o > high) return false;
      continue;
    }
    float near = (low - o) / d;
    float far = (high - o) / d;
    if (near > far) std::swap(near, far);
    // The ray is inside the box only once it has entered all three pairs of faces, so the latest
    // entry counts, and its axis gives the face that was hit. For faces at -1 and 1, an origin at
    // -5 and d = 1, near is 4 and far is 6.
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      // A ray moving up the axis enters through the low face, whose normal points down it.
      enterSign = d > 0 ? -1.0f : 1.0f;
    }
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  // A negative enter means the ray starts inside the box or the box lies behind it; both count as
  // a miss.
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
  // Normals go to world space by the inverse transpose of localToWorld, which is the transpose of
  // toLocal; this keeps them perpendicular to the face under uneven scale.
  const Vector3 normal = toLocal.transpose().MultiplyVector(UnitAxis(enterAxis, enterSign)).normalized();
  return Hit(enter, ray, normal, hit);
}

Bounds SphereCollider::bounds() const {
  const Vector3 c = transform().localToWorldMatrix().MultiplyPoint3x4(center);
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 with scale (1,
  // 3, 2) becomes 1.5.
  const float r = std::fabs(radius) * MaxAxis(Abs(transform().lossyScale()));
  return AroundPoints(c, c, r);
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Vector3 c = transform().localToWorldMatrix().MultiplyPoint3x4(center);
  const float r = std::fabs(radius) * MaxAxis(Abs(transform().lossyScale()));
  const float distance = EnterSphere(ray, c, r);
  if (distance < 0 || distance > maxDistance) return false;
  return Hit(distance, ray, (ray.GetPoint(distance) - c).normalized(), hit);
}

Bounds CapsuleCollider::bounds() const {
  const WorldCapsule world = ToWorld(*this);
  return AroundPoints(world.bottom, world.top, world.radius);
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const WorldCapsule world = ToWorld(*this);
  const Vector3 inside = ClosestOnSegment(ray.origin, world.bottom, world.top);
  // Tested for the whole capsule first, because a start inside the side but outside both end
  // spheres could otherwise report a hit on one of them.
  if ((ray.origin - inside).sqrMagnitude() < world.radius * world.radius) return false;
  // The capsule is the union of its side and its two end spheres: the ray enters it where it first
  // enters one of them.
  float best = std::numeric_limits<float>::infinity();
  for (const Vector3 end : {world.bottom, world.top}) {
    const float distance = EnterSphere(ray, end, world.radius);
    if (distance >= 0) best = std::min(best, distance);
  }
  const Vector3 axis = world.top - world.bottom;
  const Vector3 fromBottom = ray.origin - world.bottom;
  const Vector3 direction = ray.direction();
  // This is the squared length. The quadratic below is multiplied through by it, so the axis need
  // not be normalized.
  const float axisLength = Vector3::Dot(axis, axis);
  const float alongDirection = Vector3::Dot(axis, direction);
  const float a = axisLength - alongDirection * alongDirection;
  // Skipped when the capsule is a sphere or the ray runs along the axis; the end spheres then
  // decide alone, and a is not used as a divisor.
  if (axisLength > PARALLEL && a > PARALLEL) {
    const float alongOrigin = Vector3::Dot(axis, fromBottom);
    const float b = axisLength * Vector3::Dot(direction, fromBottom) - alongOrigin * alongDirection;
    const float c = axisLength * Vector3::Dot(fromBottom, fromBottom) - alongOrigin * alongOrigin -
                    world.radius * world.radius * axisLength;
    const float discriminant = b * b - a * c;
    if (discriminant >= 0) {
      // For an axis from (0, 0, 0) to (0, 2, 0), radius 0.5 and a ray from (-3, 1, 0) along +x: a
      // = 4, b = -12, c = 35, the discriminant is 4 and the distance (12 - 2) / 4 = 2.5.
      const float distance = (-b - std::sqrt(discriminant)) / a;
      // Position along the axis, scaled so that 0 is the bottom and axisLength the top. Outside
      // that range the hit is on the endless cylinder beyond the capsule's side.
      const float at = alongOrigin + distance * alongDirection;
      if (distance >= 0 && at > 0 && at < axisLength) best = std::min(best, distance);
    }
  }
  if (std::isinf(best) || best > maxDistance) return false;
  const Vector3 point = ray.GetPoint(best);
  // The nearest axis point gives the right normal for the side and the round ends alike.
  return Hit(best, ray, (point - ClosestOnSegment(point, world.bottom, world.top)).normalized(), hit);
}

}  // namespace platform::physics

namespace platform::physics {

WorldShape BoxCollider::worldShape() const {
  const Matrix4x4 matrix = transform().localToWorldMatrix();
  WorldShape shape;
  shape.isBox = true;
  shape.center = matrix.MultiplyPoint3x4(center);
  const Vector3 half = Abs(size) * 0.5f;
  float halves[3] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 along = matrix.MultiplyVector(UnitAxis(axis, 1));
    // The length of the transformed axis is its scale: size 2 at scale 3 gives a half extent of 1
    // * 3 = 3.
    halves[axis] *= along.magnitude();
    shape.axes[axis] = along.normalized();
  }
  shape.half = {halves[0], halves[1], halves[2]};
  return shape;
}

WorldShape SphereCollider::worldShape() const {
  WorldShape shape;
  // Both ends coincide, so the segment code handles a sphere as a capsule of no length.
  shape.a = shape.b = transform().localToWorldMatrix().MultiplyPoint3x4(center);
  shape.center = shape.a;
  shape.radius = std::fabs(radius) * MaxAxis(Abs(transform().lossyScale()));
  return shape;
}

WorldShape CapsuleCollider::worldShape() const {
  const WorldCapsule world = ToWorld(*this);
  WorldShape shape;
  shape.a = world.bottom;
  shape.b = world.top;
  shape.center = (world.bottom + world.top) * 0.5f;
  shape.radius = world.radius;
  return shape;
}

bool Overlaps(const WorldShape& first, const WorldShape& second) {
  if (first.isBox && second.isBox) return BoxesOverlap(first, second);
  // Swapped so that first is the segment; two boxes were handled above, so this recurses once at
  // most.
  if (first.isBox) return Overlaps(second, first);
  // Distances are measured to the bare segment, so both radii are added here, while a box is
  // measured to its surface. Spheres of radius 1 and 0.5 with centers 1.5 apart just touch, which
  // counts as an overlap.
  const float reach = first.radius + (second.isBox ? 0 : second.radius);
  return SegmentDistance(first.a, first.b, second) <= reach + TOUCH;
}

}  // namespace platform::physics
