#pragma once
// Physics shapes for ray casts. A collider takes part while it is enabled on an active object; its
// shape follows its object's transform (position, rotation and scale) at the moment of the query.
//
// Shapes, in the object's local space: a box (centre, size); a sphere (centre, radius; the radius
// scales by the largest axis of the object's scale); a capsule (centre, radius, height, along local X,
// Y or Z; its height scales by that axis, its radius by the larger of the other two). A ray starting
// inside a shape does not hit it.

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"

namespace platform::physics {

class Collider;

// A shape in world space for overlap tests: an oriented box, or the points within `radius` of the
// segment a-b (a sphere is a segment of length 0, a capsule its axis).
struct WorldShape {
  bool isBox = false;
  Vector3 center;
  Vector3 axes[3];  // the box's unit axes
  Vector3 half;     // the box's half sizes along them
  Vector3 a;
  Vector3 b;
  float radius = 0;
};

// True when the two shapes touch or overlap.
bool Overlaps(const WorldShape& first, const WorldShape& second);

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  float distance = 0;
  Vector3 point;
  Vector3 normal;
};

class Collider : public SceneComponent {
 public:
  bool isTrigger = false;

  // World-space box around the shape.
  virtual Bounds bounds() const = 0;
  // The nearest hit along the ray within maxDistance; the hit's collider and transform are set.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  virtual WorldShape worldShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Fills the hit's collider and transform; for the shapes.
  bool Hit(float distance, const Ray& ray, Vector3 normal, RaycastHit& hit) const;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape worldShape() const override;
};

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape worldShape() const override;
};

class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 X, 1 Y, 2 Z

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  WorldShape worldShape() const override;
};

}  // namespace platform::physics
