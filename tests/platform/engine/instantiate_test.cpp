/*
 * Checks how objects are made from prefabs and from live objects. A prefab instance is made by
 * running its registered builder; a clone of such an instance runs the builder again and then
 * takes over state, while any other object is copied piece by piece. CardView passes its state on
 * and Extra does not, so their values show which route was taken. The call log shows that Awake
 * waits until building and copying are done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call_log.h"
#include "math_expect.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

// Copies its count to clones; records what Awake saw.
class CardView : public SceneComponent {
 public:
  int count = 0;
  // Stays -1 until Awake runs. It is not copied, so in a clone it tells what that clone's own
  // Awake saw.
  int countAtAwake = -1;
  void CopyStateFrom(const Component& original) override {
    // The cast is to a reference, so an original of another type throws std::bad_cast.
    count = dynamic_cast<const CardView&>(original).count;
  }

 protected:
  void Awake() override {
    countAtAwake = count;
    Calls().push_back(gameObject().name() + ".Awake");
  }
};

// Keeps the builder's value in clones.
class Extra : public SceneComponent {
 public:
  // There is no CopyStateFrom here, so a changed value does not reach a clone: a prefab clone gets
  // the builder's 7 and a plain copy gets 0.
  int value = 0;
};

// Runs once for each instance and each clone of one. "built" is logged last, so any Awake entry
// before it would show that a component woke while the hierarchy was incomplete.
GameObject& BuildCard(Transform* parent) {
  GameObject& root = GameObject::Create("card-root", parent);
  root.AddComponent<CardView>().count = 1;
  root.AddComponent<Extra>().value = 7;
  GameObject::Create("Label", &root.transform()).AddComponent<LifeRecorder>();
  Calls().push_back("built");
  return root;
}
PLATFORM_PREFAB("Card", &BuildCard);

class InstantiateTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Calls().clear();
  }
};

TEST_F(InstantiateTest, PrefabRunsItsBuilderUnderTheParentThenWakes) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().set_position({10, 0, 0});

  GameObject* card = Object::Instantiate(Prefab::Get("Card"), &parent.transform());

  // The instance takes the prefab's name, not the "card-root" given by the builder.
  EXPECT_EQ(card->name(), "Card");
  EXPECT_EQ(card->prefab(), Prefab::Find("Card"));
  EXPECT_EQ(card->transform().parent(), &parent.transform());
  EXPECT_TRUE(Near(card->transform().position(), {10, 0, 0}));
  EXPECT_EQ(Calls(), (Strings{"built", "Card.Awake", "Label.Awake", "Label.OnEnable"}));
  EXPECT_EQ(card->GetComponent<CardView>()->countAtAwake, 1);

  // The position is in world space: the result is (1, 2, 3) although the parent stands at x = 10.
  // A quarter turn about y makes forward point right.
  GameObject* placed = Object::Instantiate(Prefab::Get("Card"), Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0),
                                           &parent.transform());
  EXPECT_TRUE(Near(placed->transform().position(), {1, 2, 3}));
  EXPECT_TRUE(Near(placed->transform().forward(), Vector3::right()));
  EXPECT_EQ(Prefab::Find("NoSuchPrefab"), nullptr);
  EXPECT_THROW(Prefab::Get("NoSuchPrefab"), std::out_of_range);
}

TEST_F(InstantiateTest, LiveCopyOfAPrefabInstanceRerunsTheBuilderAndCopiesState) {
  GameObject& original = *Object::Instantiate(Prefab::Get("Card"));
  // These edits separate copied state from rebuilt state. The count, position and inactive label
  // must reach the clone, while 99 must not.
  original.GetComponent<CardView>()->count = 5;
  original.GetComponent<Extra>()->value = 99;
  original.transform().set_localPosition({4, 5, 6});
  original.transform().Find("Label")->gameObject().SetActive(false);
  Calls().clear();

  GameObject* clone = Object::Instantiate(original);

  EXPECT_NE(clone, &original);
  EXPECT_EQ(clone->prefab(), original.prefab());
  EXPECT_EQ(clone->GetComponent<CardView>()->count, 5);
  EXPECT_EQ(clone->GetComponent<CardView>()->countAtAwake, 5);  // state copied before Awake
  EXPECT_EQ(clone->GetComponent<Extra>()->value, 7);
  EXPECT_TRUE(Near(clone->transform().position(), {4, 5, 6}));
  EXPECT_FALSE(clone->transform().Find("Label")->gameObject().activeSelf());
  EXPECT_EQ(Calls(), (Strings{"built", "Card.Awake"}));  // the inactive label does not wake
}

TEST_F(InstantiateTest, LiveCopyOfAnyObjectDeepCopiesItsHierarchy) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().set_position({0, 10, 0});
  GameObject& original = GameObject::Create("Loose", &parent.transform());
  original.transform().set_localPosition({1, 0, 0});
  auto& view = original.AddComponent<CardView>();
  view.count = 3;
  GameObject& child = GameObject::Create("Child", &original.transform());
  child.AddComponent<Extra>().value = 8;
  GameObject::Create("Grandchild", &child.transform());
  Calls().clear();

  // Instantiating a component copies its whole object and returns the matching component of the
  // copy. The parent's (0, 10, 0) plus the local (1, 0, 0) gives the world position (1, 10, 0).
  CardView* copiedView = Object::Instantiate(view);  // no parent: same world place, at the root
  Extra* copiedExtra = Object::Instantiate(*child.GetComponent<Extra>(), &parent.transform());

  ASSERT_NE(copiedView, nullptr);
  GameObject& copy = copiedView->gameObject();
  EXPECT_EQ(copy.name(), "Loose");
  EXPECT_EQ(copy.transform().parent(), nullptr);
  EXPECT_EQ(copy.scene(), parent.scene());
  EXPECT_TRUE(Near(copy.transform().position(), {1, 10, 0}));
  EXPECT_EQ(copiedView->count, 3);
  ASSERT_EQ(copy.transform().childCount(), 1);
  Transform* copiedChild = copy.transform().GetChild(0);
  EXPECT_NE(copiedChild, &child.transform());
  // This object comes from no prefab, so no builder sets the value either; the 8 is lost and the
  // default stays.
  EXPECT_EQ(copiedChild->gameObject().GetComponent<Extra>()->value, 0);  // Extra copies nothing
  EXPECT_NE(copiedChild->Find("Grandchild"), nullptr);
  // The copy of Child holds no CardView, so only the first copy logs an Awake.
  EXPECT_EQ(Calls(), (Strings{"Loose.Awake"}));

  ASSERT_NE(copiedExtra, nullptr);
  EXPECT_EQ(copiedExtra->gameObject().name(), "Child");
  EXPECT_EQ(copiedExtra->transform().parent(), &parent.transform());
}

}  // namespace
}  // namespace platform
