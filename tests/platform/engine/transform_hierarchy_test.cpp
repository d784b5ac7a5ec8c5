/*
 * Checks how objects in a parent and child tree get their world positions, how they move within
 * the tree, and in what order searches walk it. Objects are made in the fixture's scene, and
 * passing a parent's transform to Create hangs the new object below it. Positions and directions
 * are compared with Near, because rotations leave small rounding errors. The search test builds a
 * tree whose creation order differs from its sibling order, so that the two cannot be confused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "math_expect.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_component.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using TransformHierarchyTest = testing::EngineFixture;

// childLocal and expectedWorld are the same point seen from the parent and from the world, so each
// row can be checked in both directions.
struct WorldCase {
  const char* name;
  Vector3 parentPosition;
  Vector3 parentEuler;
  Vector3 parentScale;
  Vector3 childLocal;
  Vector3 expectedWorld;
};

TEST_F(TransformHierarchyTest, ChildWorldPositionFollowsParentTranslationRotationAndScale) {
  // Scale comes first, then rotation, then translation. In the last row (0, 0, 1) is scaled to (0,
  // 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0); another order would end elsewhere.
  const WorldCase cases[] = {
      {"translated", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
      {"quarter turn about y takes +z to +x", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
      {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
      {"all three", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {0, 0, 1}, {12, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = GameObject::Create("p");
    parent.transform().set_localPosition(c.parentPosition);
    parent.transform().set_localEulerAngles(c.parentEuler);
    parent.transform().set_localScale(c.parentScale);
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.transform().set_localPosition(c.childLocal);
    EXPECT_TRUE(Near(child.transform().position(), c.expectedWorld));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint(c.expectedWorld), c.childLocal));
    // Writing the world position back gives the same local one.
    child.transform().set_position(c.expectedWorld);
    EXPECT_TRUE(Near(child.transform().localPosition(), c.childLocal));
    // The child's own origin, sent through its matrix, must land on its world position.
    EXPECT_TRUE(
        Near(child.transform().localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), c.expectedWorld));
  }
}

TEST_F(TransformHierarchyTest, ReparentingKeepsWorldOrLocalValuesAsAsked) {
  GameObject& parent = GameObject::Create("p");
  parent.transform().set_position({5, 0, 0});
  parent.transform().set_eulerAngles({0, 90, 0});
  GameObject& a = GameObject::Create("a");
  a.transform().set_position({1, 2, 3});
  GameObject& b = GameObject::Create("b");
  b.transform().set_position({1, 2, 3});

  // With true the world pose is kept and the local values are recomputed; with false the local
  // values are kept and the object moves in the world.
  a.transform().SetParent(&parent.transform(), true);
  b.transform().SetParent(&parent.transform(), false);

  EXPECT_TRUE(Near(a.transform().position(), {1, 2, 3}));
  // The parent is turned by 90 degrees, so an unchanged forward direction shows that the rotation
  // was compensated as well as the position.
  EXPECT_TRUE(Near(a.transform().forward(), Vector3::forward()));
  EXPECT_TRUE(Near(b.transform().localPosition(), {1, 2, 3}));
  // The quarter turn takes (1, 2, 3) to (3, 2, -1), and the parent's position adds 5 to x.
  EXPECT_TRUE(Near(b.transform().position(), {8, 2, -1}));
  EXPECT_EQ(a.scene(), parent.scene());
  // Both objects were roots until they got a parent, so one root remains.
  EXPECT_EQ(parent.scene()->rootCount(), 1);
  // The parent would end up below its own child, a loop without a root.
  EXPECT_THROW(parent.transform().SetParent(&a.transform()), std::invalid_argument);
}

TEST_F(TransformHierarchyTest, SiblingOrderAndPathLookup) {
  GameObject& root = GameObject::Create("root");
  Transform& r = root.transform();
  for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &r);
  // Child 1 is "b", which is why the path lookups below expect "b/deep".
  GameObject::Create("deep", &r.GetChild(1)->transform());

  auto order = [&r] {
    std::string names;
    for (int i = 0; i < r.childCount(); ++i) names += r.GetChild(i)->gameObject().name();
    return names;
  };
  EXPECT_EQ(order(), "abc");
  r.GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(order(), "cab");
  r.GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(order(), "abc");
  // The index is the place after the move: "a" leaves the front and ends up second, giving "bac".
  r.GetChild(0)->SetSiblingIndex(1);
  EXPECT_EQ(order(), "bac");
  EXPECT_EQ(r.GetChild(2)->GetSiblingIndex(), 2);
  EXPECT_THROW(r.GetChild(3), std::out_of_range);

  ASSERT_NE(r.Find("b/deep"), nullptr);
  EXPECT_EQ(r.Find("b/deep")->gameObject().name(), "deep");
  EXPECT_EQ(r.Find("a/deep"), nullptr);
  EXPECT_EQ(r.Find("deep"), nullptr);  // only direct children per segment
  EXPECT_EQ(&r.Find("b/deep")->root(), &r);
}

// Adds nothing of its own; it gives the searches a type that just the chosen objects carry.
class Tag : public SceneComponent {};

TEST_F(TransformHierarchyTest, ComponentsInChildrenAreDepthFirstPreOrder) {
  // root ─ a ─ a1
  //      │   └ a2 (inactive)
  //      └ b        (made before a, then moved behind it)
  GameObject& root = GameObject::Create("root");
  GameObject& b = GameObject::Create("b", &root.transform());
  GameObject& a = GameObject::Create("a", &root.transform());
  GameObject& a1 = GameObject::Create("a1", &a.transform());
  GameObject& a2 = GameObject::Create("a2", &a.transform());
  a.transform().SetAsFirstSibling();
  // Tags are added in the order the objects were made, with b before a, while the sibling order
  // now has a first.
  for (GameObject* object : {&root, &b, &a, &a1, &a2}) object->AddComponent<Tag>();
  a2.SetActive(false);

  auto names = [](const std::vector<Tag*>& tags) {
    std::string joined;
    for (Tag* tag : tags) joined += tag->name() + " ";
    return joined;
  };
  // An object comes before its children, and a whole branch is finished before the next sibling:
  // a, a1 and a2 precede b.
  EXPECT_EQ(names(root.GetComponentsInChildren<Tag>(true)), "root a a1 a2 b ");
  EXPECT_EQ(names(root.GetComponentsInChildren<Tag>()), "root a a1 b ");
  // The search includes the object it starts from, but a2 is inactive and is skipped unless true
  // is passed.
  EXPECT_EQ(a2.GetComponentInChildren<Tag>(), nullptr);
  EXPECT_EQ(a2.GetComponentInChildren<Tag>(true)->name(), "a2");
  // The upward search also starts at the object itself, so it stops at a1 before reaching a.
  EXPECT_EQ(a1.GetComponentInParent<Tag>()->name(), "a1");
  EXPECT_EQ(a1.GetComponentInParent<SceneComponent>()->name(), "a1");
  EXPECT_EQ(names(Object::FindObjectsOfType<Tag>()), "root b a a1 ");  // creation order
  EXPECT_EQ(names(Object::FindObjectsOfType<Tag>(true)), "root b a a1 a2 ");
}

}  // namespace
}  // namespace platform
