/*
 * Casts rays at box, sphere and capsule colliders and checks what is hit, where, and in which
 * order. The fixture places named colliders in the scene; the shape test compares each collider's
 * own Raycast with the scene-wide one, while the other tests go through Names, which turns the
 * hits into object names. Colliders stay in the scene until destroyed, so the shape test removes
 * its collider after every case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/testing/engine_fixture.h"

namespace platform::physics {
namespace {

class Raycasts : public platform::testing::EngineFixture {
 protected:
  // The callback, if one is given, runs after the collider has been added and placed, so it
  // changes a component that already belongs to the scene.
  template <class T>
  T& Make(const std::string& name, Vector3 position, const std::function<void(T&)>& setUp = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().set_position(position);
    T& collider = object.AddComponent<T>();
    if (setUp) setUp(collider);
    return collider;
  }

  std::vector<std::string> Names(const Ray& ray, int capacity = 16, int mask = Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    // The buffer's length is the limit on hits; the call fills it and returns how many entries
    // count. The rest are default values with no collider to ask for a name, so the loop stops at
    // count.
    std::vector<RaycastHit> hits(capacity);
    const int count = Physics::RaycastNonAlloc(ray, hits, INFINITY, mask, triggers);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->gameObject().name());
    return names;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(Raycasts, EachShapeIsHitWhereTheRayEntersItWithItsSurfaceNormal) {
  struct Case {
    const char* name;
    std::function<Collider&()> make;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
  };
  const Vector3 down{0, -1, 0};
  const std::vector<Case> cases = {
      {"box from above",
       [this]() -> Collider& {
         // The default box has edges of 1, so its top is at 0.5 and a ray from 5 travels 4.5.
         return Make<BoxCollider>("c", {0, 0, 0});
       },
       Ray({0.2f, 5, 0.1f}, down),
       true,
       4.5f,
       {0, 1, 0}},
      {"box side face",
       [this]() -> Collider& {
         return Make<BoxCollider>("c", {0, 0, 0});
       },
       Ray({-3, 0, 0}, {1, 0, 0}),
       true,
       2.5f,
       {-1, 0, 0}},
      {"box with offset centre and size",
       [this]() -> Collider& {
         // A centre at 1 with a height of 4 puts the top at 3, which is 7 below the ray's start.
         return Make<BoxCollider>("c", {0, 0, 0}, [](BoxCollider& box) {
           box.center = {0, 1, 0};
           box.size = {2, 4, 2};
         });
       },
       Ray({0, 10, 0}, down),
       true,
       7,
       {0, 1, 0}},
      {"box scaled by its object",
       [this]() -> Collider& {
         auto& box = Make<BoxCollider>("c", {0, 0, 0});
         // Scaling the unit box by 6 also puts its top at 3, so size and scale must act alike.
         box.transform().set_localScale({1, 6, 1});
         return box;
       },
       Ray({0, 10, 0}, down),
       true,
       7,
       {0, 1, 0}},
      {"long box turned onto its side",
       [this]() -> Collider& {
         auto& box = Make<BoxCollider>("c", {0, 0, 0}, [](BoxCollider& b) { b.size = {1, 4, 1}; });
         // Turned by 90 degrees about z, the length of 4 lies along x and the near face is at -2,
         // which is 3 from the start. The normal has to be given in world space, not in the box's
         // own.
         box.transform().set_rotation(Quaternion::Euler(0, 0, 90));
         return box;
       },
       Ray({-5, 0, 0}, {1, 0, 0}),
       true,
       3,
       {-1, 0, 0}},
      {"box passed by",
       [this]() -> Collider& {
         // The ray passes at x 0.6, just outside the half width of 0.5.
         return Make<BoxCollider>("c", {0, 0, 0});
       },
       Ray({0.6f, 5, 0}, down),
       false,
       0,
       {}},
      {"box behind the origin",
       [this]() -> Collider& {
         return Make<BoxCollider>("c", {0, 0, 0});
       },
       Ray({0, 5, 0}, {0, 1, 0}),
       false,
       0,
       {}},
      {"box around the origin",
       [this]() -> Collider& {
         // A ray that starts inside a shape does not hit it; the sphere around the origin follows
         // the same rule.
         return Make<BoxCollider>("c", {0, 0, 0});
       },
       Ray({0, 0, 0}, down),
       false,
       0,
       {}},
      {"sphere",
       [this]() -> Collider& {
         return Make<SphereCollider>("c", {0, 0, 10});
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       true,
       9.5f,
       {0, 0, -1}},
      {"sphere scaled by the largest axis",
       [this]() -> Collider& {
         auto& sphere = Make<SphereCollider>("c", {0, 0, 10});
         // A sphere cannot be stretched, so the largest scale counts: 0.5 times 4 gives a radius
         // of 2 and a distance of 8.
         sphere.transform().set_localScale({1, 4, 2});
         return sphere;
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       true,
       8,
       {0, 0, -1}},
      {"sphere missed",
       [this]() -> Collider& {
         return Make<SphereCollider>("c", {0, 0.6f, 10});
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       false,
       0,
       {}},
      {"sphere around the origin",
       [this]() -> Collider& { return Make<SphereCollider>("c", {}); },
       Ray({0.1f, 0, 0}, {0, 0, 1}),
       false,
       0,
       {}},
      {"capsule side",
       [this]() -> Collider& {
         // At height 0.4 the ray still meets the straight side, which ends at 0.5 where the cap
         // begins, so the normal has no y part.
         return Make<CapsuleCollider>("c", {0, 0, 0});
       },
       Ray({-5, 0.4f, 0}, {1, 0, 0}),
       true,
       4.5f,
       {-1, 0, 0}},
      {"capsule end cap along y",
       [this]() -> Collider& {
         return Make<CapsuleCollider>("c", {0, 0, 0});
       },
       Ray({0, 5, 0}, down),
       true,
       4,
       {0, 1, 0}},
      {"capsule lying along z, from its end",
       [this]() -> Collider& {
         return Make<CapsuleCollider>("c", {0, 0, 0}, [](CapsuleCollider& capsule) {
           // Direction 0 is x and 2 is z. The height includes both caps, so 6 puts the end at -3,
           // which is 7 from the start at -10.
           capsule.direction = 2;
           capsule.height = 6;
         });
       },
       Ray({0, 0, -10}, {0, 0, 1}),
       true,
       7,
       {0, 0, -1}},
      {"capsule lying along x, missed above its side",
       [this]() -> Collider& {
         // The radius stays 0.5 across the axis, so a ray at height 0.6 passes over it.
         return Make<CapsuleCollider>("c", {0, 0, 0},
                                      [](CapsuleCollider& capsule) { capsule.direction = 0; });
       },
       Ray({0, 0.6f, -5}, {0, 0, 1}),
       false,
       0,
       {}},
      {"capsule shorter than its width is a sphere",
       [this]() -> Collider& {
         return Make<CapsuleCollider>("c", {0, 0, 0}, [](CapsuleCollider& capsule) {
           // A height below twice the radius leaves no straight part. The radius wins, and the top
           // is at 1 instead of 0.5.
           capsule.radius = 1;
           capsule.height = 1;
         });
       },
       Ray({0, 5, 0}, down),
       true,
       4,
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built here and not in the table, so that the scene holds just this case's collider when the
    // rays are cast.
    Collider& collider = c.make();
    RaycastHit hit;
    ASSERT_EQ(collider.Raycast(c.ray, INFINITY, hit), c.hits);
    // The collider by itself and the search through the scene must agree.
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
    if (c.hits) {
      EXPECT_EQ(hit.collider, &collider);
      EXPECT_EQ(hit.transform, &collider.transform());
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
      ExpectNear(hit.point, c.ray.GetPoint(c.distance), "point");
      ExpectNear(hit.normal, c.normal, "normal");
      EXPECT_TRUE(collider.bounds().Contains(hit.point)) << "the bounds hold the hit point";
      // A maximum distance 0.01 short of the surface must turn the hit into a miss.
      EXPECT_FALSE(Physics::Raycast(c.ray, hit, c.distance - 0.01f)) << "shorter than the distance";
    }
    // The cases share the space around the origin, so a collider left behind could be hit by the
    // next ray.
    Object::DestroyImmediate(&collider.gameObject());
  }
}

TEST_F(Raycasts, HitsComeNearestFirstAndTheBufferKeepsTheNearest) {
  // Created out of order, so that sorted results cannot come from the order of creation.
  Make<SphereCollider>("far", {0, 0, 30});
  Make<BoxCollider>("near", {0, 0, 10});
  Make<CapsuleCollider>("middle", {0, 0, 20});
  Make<SphereCollider>("aside", {5, 0, 15});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Names(ray), (std::vector<std::string>{"near", "middle", "far"}));
  // With room for two, the farthest hit is the one dropped, although it was created first.
  EXPECT_EQ(Names(ray, 2), (std::vector<std::string>{"near", "middle"}));
  EXPECT_TRUE(Names(ray, 0).empty());
}

TEST_F(Raycasts, LayersTriggersAndSwitchedOffCollidersDecideWhatCounts) {
  Make<BoxCollider>("ignored", {0, 0, 10}).gameObject().layer = Physics::IgnoreRaycastLayer;
  Make<BoxCollider>("trigger", {0, 0, 20}).isTrigger = true;
  Make<BoxCollider>("vehicle", {0, 0, 30}).gameObject().layer = 13;
  Make<BoxCollider>("disabled", {0, 0, 40}).set_enabled(false);
  Make<BoxCollider>("inactive", {0, 0, 50}).gameObject().SetActive(false);
  Object::DestroyImmediate(&Make<BoxCollider>("destroyed", {0, 0, 60}).gameObject());
  const Ray ray({0, 0, 0}, {0, 0, 1});

  // The default mask leaves out the ignored layer, and triggers count because the global switch is
  // on. Disabled, inactive and destroyed colliders are absent here and stay absent with the full
  // mask below.
  EXPECT_EQ(Names(ray), (std::vector<std::string>{"trigger", "vehicle"}));
  EXPECT_EQ(Names(ray, 16, ~0), (std::vector<std::string>{"ignored", "trigger", "vehicle"}));
  // A mask has one bit per layer, so bit 13 selects the vehicle alone.
  EXPECT_EQ(Names(ray, 16, 1 << 13), (std::vector<std::string>{"vehicle"}));
  EXPECT_EQ(Names(ray, 16, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore),
            (std::vector<std::string>{"vehicle"}));
  // This switch decides for queries that pass UseGlobal; an explicit Collide or Ignore overrides
  // it.
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(Names(ray), (std::vector<std::string>{"vehicle"}));
  EXPECT_EQ(Names(ray, 16, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide),
            (std::vector<std::string>{"trigger", "vehicle"}));
  // The switch is static and would carry over into later tests.
  Physics::queriesHitTriggers = true;
}

}  // namespace
}  // namespace platform::physics
