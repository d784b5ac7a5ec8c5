/*
 * Simulated taps at one screen point are sent into a scene of boxes to check which registered
 * listeners hear them. The boxes count the ray casts that reach them and the listeners append a
 * name to a shared log, so a test sees both who was tapped and whether the scene was cast into at
 * all. The log pointer and the counter are globals because the components reach them without
 * knowing the fixture; SetUp ties them to the running test. Boxes must be placed and listeners
 * registered before the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/testing/input_sim.h"
#include "ui/input/input_manager.h"
#include "ui/input/world_object_interaction.h"

namespace hollin::testing {
namespace {

// Borrowed from the running fixture, whose taps vector it points at. It is null outside SetUp and
// TearDown, so OnFingerTap may run only between the two.
std::vector<std::string>* tapLog = nullptr;
// One tap may raise this several times, once for each box tested, so the tests compare it only
// with zero.
int casts = 0;

// The flags are returned as they stand at the moment of the question, so Place can set them after
// the component exists.
class TapListener : public platform::SceneComponent, public IFingerTapListener {
 public:
  bool throughGui = false;
  bool throughObjects = false;
  std::string label;  // the object's name when empty
  bool InteractThroughGui() const override { return throughGui; }
  bool InteractThroughOtherObjects() const override { return throughObjects; }
  // Two listeners on one object share its name, so the label is what tells them apart in the log.
  void OnFingerTap() override { tapLog->push_back(label.empty() ? gameObject().name() : label); }
};

// Counts the ray casts that reach the scene.
class CountingBox : public platform::physics::BoxCollider {
 public:
  // Counts the attempt before the base class decides, so a miss counts as well as a hit.
  bool Raycast(const platform::Ray& ray, float maxDistance,
               platform::physics::RaycastHit& hit) const override {
    ++casts;
    return BoxCollider::Raycast(ray, maxDistance, hit);
  }
};

// An orthographic main camera at the origin looking along +z: a tap at the screen's centre casts along
// the z axis, so an object at z = d is hit at about d.
class WorldTaps : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    tapLog = &taps;
    casts = 0;
    manager = StartInput().GetInputManager();
    platform::GameObject& camera = platform::GameObject::Create("Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<platform::render::Camera>().orthographic = true;
    sim = std::make_unique<platform::testing::InputSim>(engine());
  }
  // The pointer is dropped before the base takes the scene down, as the vector behind it goes with
  // the fixture.
  void TearDown() override {
    tapLog = nullptr;
    InputFixture::TearDown();
  }

  // The values are given by position: {"ghost", 10, true, false, true} is a listener at z = 10
  // that works through other objects but not through the GUI.
  struct Thing {
    const char* name;
    float z;
    bool listener;
    bool throughGui = false;
    bool throughObjects = false;
    int layer = 0;
  };

  // Returns null for a plain obstacle. A listener gets its flags before it is registered, so they
  // already hold whenever the manager reads them.
  TapListener* Place(const Thing& thing, platform::Transform& root) {
    platform::GameObject& object = platform::GameObject::Create(thing.name, &root);
    object.transform().set_position({0, 0, thing.z});
    object.layer = thing.layer;
    object.AddComponent<CountingBox>();
    if (!thing.listener) return nullptr;
    auto& listener = object.AddComponent<TapListener>();
    listener.throughGui = thing.throughGui;
    listener.throughObjects = thing.throughObjects;
    manager->WorldObjectInteraction().AddFingerTapListener(listener);
    return &listener;
  }

  // A UI panel over the whole screen.
  platform::GameObject& CoverWithGui() {
    platform::GameObject& canvas = platform::ui::CreateUiObject("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    canvas.AddComponent<platform::ui::GraphicRaycaster>();
    platform::GameObject& panel = platform::ui::CreateUiObject("Panel", &canvas.transform());
    platform::ui::RectTransform& rect = platform::ui::RectOf(panel);
    // With both anchors in one corner the size is absolute: 400 by 800 centred on (200, 400) spans
    // 0 to 400 and 0 to 800, with the tap point in its middle.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_sizeDelta({400, 800});
    rect.set_anchoredPosition({200, 400});
    panel.AddComponent<platform::ui::Image>();
    Step(1);
    return canvas;
  }

  InputManager* manager = nullptr;
  std::unique_ptr<platform::testing::InputSim> sim;
  std::vector<std::string> taps;
};

TEST_F(WorldTaps, ATapReachesTheListenersTheRulesAllow) {
  struct Case {
    const char* name;
    bool overGui;
    std::vector<Thing> things;
    std::vector<std::string> tapped;
  };
  // In the ghost case the wall at 5 is the nearest hit, so "behind" at 15 is refused, while
  // "ghost" at 10 is tapped because it ignores what lies in front. In the last case "plain" may
  // not be tapped under the GUI, yet it is still the nearest hit and so blocks "sign".
  const std::vector<Case> cases = {
      {"no listener: not even a ray cast", false, {{"wall", 5, false}}, {}},
      {"only the nearest listener", false, {{"near", 5, true}, {"far", 10, true}}, {"near"}},
      {"nothing may lie in front of it", false, {{"wall", 5, false}, {"behind", 10, true}}, {}},
      {"through other objects at once, the rest by the nearest rule",
       false,
       {{"wall", 5, false}, {"ghost", 10, true, false, true}, {"behind", 15, true}},
       {"ghost"}},
      {"the ignored layer lies in front of nothing",
       false,
       {{"glass", 5, false, false, false, platform::physics::Physics::IgnoreRaycastLayer},
        {"behind", 10, true}},
       {"behind"}},
      {"over the GUI only through-GUI listeners",
       true,
       {{"plain", 5, true}, {"hud", 10, true, true, true}},
       {"hud"}},
      {"over the GUI the nearest rule still counts every hit",
       true,
       {{"plain", 5, true}, {"sign", 10, true, true, false}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GameObject& root = platform::GameObject::Create("Root");
    for (const Thing& thing : c.things) Place(thing, root.transform());
    platform::GameObject* gui = c.overGui ? &CoverWithGui() : nullptr;
    // Cleared after the scene is built, because covering it with the GUI runs a frame and only the
    // tap's casts should count.
    casts = 0;
    taps.clear();
    sim->Tap({200, 400});
    EXPECT_EQ(taps, c.tapped);
    const bool anyListener =
        std::any_of(c.things.begin(), c.things.end(), [](const Thing& thing) { return thing.listener; });
    EXPECT_EQ(casts > 0, anyListener);
    // Destroyed without taking their listeners back: the next case starts with none.
    platform::Object::DestroyImmediate(&root);
    // The cover has to go as well, or its panel would lie over the next case's tap.
    if (gui != nullptr) platform::Object::DestroyImmediate(gui);
  }
  casts = 0;
  // The wall gives a cast something to reach: if a destroyed listener were still counted, this box
  // would raise the counter.
  Place({"wall", 5, false}, platform::GameObject::Create("Walls").transform());
  sim->Tap({200, 400});
  EXPECT_EQ(casts, 0) << "listeners whose objects are gone leave none";
  TapListener* last = Place({"last", 5, true}, platform::GameObject::Create("Root").transform());
  // The box stays in the scene, so a zero count means that the tap stopped before casting, not
  // that there was nothing to hit.
  manager->WorldObjectInteraction().RemoveFingerTapListener(*last);
  casts = 0;
  sim->Tap({200, 400});
  EXPECT_EQ(casts, 0) << "a removed listener leaves none";
}

TEST_F(WorldTaps, ASecondListenerOnAnObjectReplacesTheFirst) {
  platform::GameObject& object = platform::GameObject::Create("crate");
  object.transform().set_position({0, 0, 5});
  object.AddComponent<CountingBox>();
  auto& first = object.AddComponent<TapListener>();
  auto& second = object.AddComponent<TapListener>();
  second.label = "second";
  manager->WorldObjectInteraction().AddFingerTapListener(first);
  manager->WorldObjectInteraction().AddFingerTapListener(second);
  ASSERT_EQ(logs().back().message, "crate already has a finger tap listener; the new one replaces it.");
  sim->Tap({200, 400});
  EXPECT_EQ(taps, (std::vector<std::string>{"second"}));
  EXPECT_GT(casts, 0);
}

}  // namespace
}  // namespace hollin::testing
