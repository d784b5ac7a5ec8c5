/*
 * Checks when trigger messages are raised between overlapping colliders. Objects carry a
 * TriggerLog that writes what it receives into the fixture's log; a test moves, disables or
 * destroys them, runs a fixed step and then takes the log. Messages are expected from the step and
 * not from the change itself, so every check needs a FixedStep before its Take. The last test
 * covers the names of layers and needs no scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"
#include "platform/testing/engine_fixture.h"

namespace platform::physics {
namespace {

// Writes "enter other", "stay other", "exit other" for its object.
class TriggerLog : public SceneComponent, public ITriggerHandler {
 public:
  // Borrowed from the fixture and used without a check, so it must be set before the first step
  // that could raise a message.
  std::vector<std::string>* out = nullptr;
  void OnTriggerEnter(Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* what, Collider& other) {
    out->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
};

class Triggers : public platform::testing::EngineFixture {
 protected:
  template <class T>
  T& Make(const std::string& name, Vector3 position, bool trigger, bool body) {
    GameObject& object = GameObject::Create(name);
    object.transform().set_position(position);
    T& collider = object.AddComponent<T>();
    collider.isTrigger = trigger;
    if (body) object.AddComponent<Rigidbody>();
    // Both objects of a pair get a logger, so the log shows whether each side was told about the
    // other.
    object.AddComponent<TriggerLog>().out = &log;
    return collider;
  }
  // One fixed step of 0.02 s.
  void FixedStep() { Step(1, 0.02); }
  // Hands over the lines so far and leaves the log empty, so the next check sees only what came
  // after.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(Triggers, AVisitorEntersStaysAndLeavesAcrossFixedSteps) {
  // Edges of 4 put the faces at 2 on either side of the origin.
  Make<BoxCollider>("volume", {0, 0, 0}, true, false).size = {4, 4, 4};
  SphereCollider& visitor = Make<SphereCollider>("visitor", {10, 0, 0}, false, true);
  FixedStep();
  EXPECT_TRUE(Take().empty());

  visitor.transform().set_position({2.3f, 0, 0});  // the sphere's 0.5 radius reaches the face at 2
  FixedStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"volume enter visitor", "visitor enter volume"}));
  FixedStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"volume stay visitor", "visitor stay volume"}));

  // The sphere now reaches in to 2.5, clear of the face at 2, so the pair ends.
  visitor.transform().set_position({3, 0, 0});
  FixedStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"volume exit visitor", "visitor exit volume"}));
  FixedStep();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, APairNeedsATriggerAndABodyOnOneSide) {
  struct Case {
    const char* name;
    bool firstTrigger, firstBody, secondTrigger, secondBody;
    bool raises;
  };
  const Case cases[] = {
      {"trigger with a body on the visitor", true, false, false, true, true},
      {"trigger carrying the body itself", true, true, false, false, true},
      {"two triggers, one body", true, false, true, true, true},
      {"no body on either side", true, false, false, false, false},
      {"two solid colliders with bodies", false, true, false, true, false},
  };
  for (const Case& c : cases) {
    // Spheres of radius 0.5 with centres 0.5 apart always overlap, so the flags alone decide
    // whether a message is raised.
    GameObject* first = &Make<SphereCollider>("a", {0, 0, 0}, c.firstTrigger, c.firstBody).gameObject();
    GameObject* second = &Make<SphereCollider>("b", {0.5f, 0, 0}, c.secondTrigger, c.secondBody).gameObject();
    FixedStep();
    EXPECT_EQ(!Take().empty(), c.raises) << c.name;
    Object::DestroyImmediate(first);
    Object::DestroyImmediate(second);
    // One more step and a discarded log keep anything left from this pair out of the next case.
    FixedStep();
    Take();
  }
}

TEST_F(Triggers, DisablingACollidersEndsItsPairsAtTheNextStep) {
  Make<BoxCollider>("volume", {0, 0, 0}, true, false);
  SphereCollider& visitor = Make<SphereCollider>("visitor", {0, 0, 0}, false, true);
  FixedStep();
  Take();
  // The visitor does not move; being switched off is enough to end the pair, and both sides are
  // still told.
  visitor.set_enabled(false);
  FixedStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"volume exit visitor", "visitor exit volume"}));

  visitor.set_enabled(true);
  FixedStep();
  // Discards the messages of the pair that starts again, so the next check sees only the effect of
  // the destruction.
  Take();
  Object::DestroyImmediate(&visitor.gameObject());
  FixedStep();
  EXPECT_TRUE(Take().empty()) << "a destroyed collider has no one left to name";
}

TEST_F(Triggers, ShapesOverlapAsTheirWorldGeometrySays) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> shape;
    // The visitor is a unit box, so its near face lies 0.5 before this position. For the capsule's
    // end that is 1.45 - 0.5 = 0.95, inside the tip at 1; beside the capsule it is 0.55, outside
    // the radius of 0.5.
    Vector3 visitorAt;
    bool touches;
  };
  const Quaternion turned = Quaternion::Euler(0, 0, 45);
  const Case cases[] = {
      {"boxes face to face", [](GameObject& o) { o.AddComponent<BoxCollider>(); }, {0.95f, 0, 0}, true},
      {"boxes apart", [](GameObject& o) { o.AddComponent<BoxCollider>(); }, {1.05f, 0, 0}, false},
      {"a box turned 45 degrees reaches further along x",
       [&](GameObject& o) {
         // Turned by 45 degrees, the box reaches 0.707 along x, half its diagonal. The visitor's
         // face is at 0.65, which an unturned box ending at 0.5 would not touch.
         o.transform().set_rotation(turned);
         o.AddComponent<BoxCollider>();
       },
       {1.15f, 0, 0},
       true},
      {"a box turned 45 degrees leaves its old corner empty",
       [&](GameObject& o) {
         // The visitor's nearest corner is at (0.4, 0.4). The turned box ends where x and y add up
         // to 0.707, and 0.8 lies beyond that. An unturned box, or a test of the bounds alone,
         // would report a touch.
         o.transform().set_rotation(turned);
         o.AddComponent<BoxCollider>();
       },
       {0.9f, 0.9f, 0},
       false},
      {"a capsule's end reaches up",
       [](GameObject& o) { o.AddComponent<CapsuleCollider>(); },
       {0, 1.45f, 0},
       true},
      {"beside a capsule's side",
       [](GameObject& o) { o.AddComponent<CapsuleCollider>(); },
       {1.05f, 0, 0},
       false},
      {"a capsule lying along z",
       [](GameObject& o) { o.AddComponent<CapsuleCollider>().direction = 2; },
       {0, 0, 1.45f},
       true},
      {"a sphere scaled by its object",
       [](GameObject& o) {
         // The radius grows to 1.5 and the visitor's face is at 1.45.
         o.transform().set_localScale({3, 3, 3});
         o.AddComponent<SphereCollider>();
       },
       {1.95f, 0, 0},
       true},
  };
  for (const Case& c : cases) {
    GameObject& volume = GameObject::Create("volume");
    c.shape(volume);
    // Looked up by the base type, since each case adds a different kind of collider.
    volume.GetComponent<Collider>()->isTrigger = true;
    // The visitor is a unit box with a body, so every case tests its shape against a box.
    GameObject& visitor = GameObject::Create("visitor");
    visitor.transform().set_position(c.visitorAt);
    visitor.AddComponent<BoxCollider>();
    visitor.AddComponent<Rigidbody>();
    // The visitor alone keeps a log here, which is enough to tell whether the pair was raised.
    visitor.AddComponent<TriggerLog>().out = &log;
    FixedStep();
    EXPECT_EQ(!Take().empty(), c.touches) << c.name;
    Object::DestroyImmediate(&volume);
    Object::DestroyImmediate(&visitor);
  }
}

TEST(LayerMaskNames, NamedLayersMapBothWaysAndUnknownNamesAddNothing) {
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), Physics::IgnoreRaycastLayer);
  EXPECT_EQ(LayerMask::NameToLayer("VehicleCollision"), 13);
  EXPECT_EQ(LayerMask::LayerToName(14), "NoShadowOverride");
  // A layer without a name gives an empty text, while an unknown name gives -1.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // The -1 of the unknown name must not be used as a bit. Layers 0 and 4 give 1 + 16 = 17.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), (1 << 0) | (1 << 4));
}

}  // namespace
}  // namespace platform::physics
