/*
 * Checks what lies under a finger, a point or the mouse pointer, and how clicks reach buttons and
 * are limited. The fixture puts the game's input module on the event system, then tests lay out
 * boxes on canvases or colliders before a camera and query GraphicsHelper or tap. Step usually
 * runs between layout or input and the query, so that the frame has taken them in. UI queries go
 * by screen position and layer, world queries by a ray from the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../platform/canvas/canvas_test_support.h"
#include "platform/canvas/button.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "ui/components/raycast_target.h"
#include "ui/components/safe_button.h"
#include "ui/input/extended_input_module.h"
#include "ui/input/graphics_helper.h"

namespace hollin::testing {
namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

// The layer that the finger and overlap tests count; boxes on layer 0 are passed over.
constexpr int UI_LAYER = 5;

// The canvas fixture's screen and event system, with the game's input module in place of the plain one.
class HitTests : public ui::testing::CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // Switched off so that the plain module does not handle the same input beside the game's.
    events->GetComponent<ui::StandaloneInputModule>()->set_enabled(false);
    module = &events->gameObject().AddComponent<ExtendedInputModule>();
  }

  // An overlay canvas without a raycaster.
  ui::Canvas& MakeBareCanvas(std::string name, int sortingOrder) {
    // Pointer events pass its elements by, though the overlap tests still find them.
    GameObject& object = ui::CreateUiObject(std::move(name));
    ui::Canvas& canvas = object.AddComponent<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  GameObject& MakeUiBox(std::string name, ui::Canvas& canvas, Vector2 center, Vector2 size,
                        int layer = UI_LAYER) {
    GameObject& box = MakeBox(std::move(name), canvas, center, size);
    box.layer = layer;
    return box;
  }

  ExtendedInputModule* module = nullptr;
};

TEST_F(HitTests, TheLastModuleCreatedIsTheInstanceAndKnowsWhatAFingerIsOver) {
  EXPECT_EQ(ExtendedInputModule::instance.get(), module);
  ui::Canvas& canvas = MakeCanvas("Canvas");
  MakeUiBox("OnUi", canvas, {100, 100}, {100, 100});
  MakeUiBox("OnDefault", canvas, {300, 100}, {100, 100}, 0);
  Step();
  EXPECT_FALSE(GraphicsHelper::IsFingerOverUI()) << "no touches";

  struct Case {
    const char* name;
    Vector2 at;
    bool overUi;
  };
  const Case cases[] = {
      {"over an element on UI", {100, 100}, true},
      {"over an element on another layer", {300, 100}, false},
      {"over nothing", {200, 600}, false},
  };
  for (const Case& c : cases) {
    input->TouchBegin(0, c.at);
    Step();
    EXPECT_EQ(GraphicsHelper::IsFingerOverUI(), c.overUi) << c.name;
    // The pressed element is not filtered by layer: both boxes lie at y = 100, so the first two
    // cases have one, even where IsFingerOverUI says no.
    EXPECT_EQ(module->PressedUiElement(0) != nullptr, c.at.y < 200) << c.name;
    input->TouchEnd(0, c.at);
    // The second frame lets the lifted finger drop out of the touch list before the next case.
    Step(2);
  }
  EXPECT_EQ(module->PressedUiElement(7), nullptr) << "an unknown finger gets fresh data";
}

TEST_F(HitTests, OverlapTestsAddNothingToCanvasesAndClicksStillPassABareCanvas) {
  ui::Canvas& back = MakeCanvas("Back", 0);
  GameObject& buttonObject = MakeUiBox("Button", back, {200, 400}, {200, 200});
  int clicks = 0;
  buttonObject.AddComponent<ui::Button>().onClick +=
      platform::Delegate<void()>::FromLambda([&] { ++clicks; });
  ui::Canvas& front = MakeBareCanvas("Front", 1);
  GameObject& cover = MakeUiBox("Cover", front, {200, 400}, {100, 100});
  MakeUiBox("Elsewhere", front, {50, 50}, {20, 20}, 0);
  Step();
  const std::size_t components = front.gameObject().components().size();

  const Vector2 points[] = {{200, 400}, {210, 410}, {50, 50}};
  // The first two points lie in both the button and the cover, so each object comes back twice.
  // The third hits just the box on layer 0. The component count taken before shows that the query
  // leaves no raycaster behind on the bare canvas.
  const std::vector<GameObject*> hits = GraphicsHelper::GetOverLappingElement(points);
  // Canvases in draw order, points in order, top-most first; the default-layer box is left out.
  EXPECT_EQ(hits, (std::vector<GameObject*>{&buttonObject, &buttonObject, &cover, &cover}));
  EXPECT_EQ(front.gameObject().components().size(), components);

  input->Tap({200, 400});
  EXPECT_EQ(clicks, 1) << "the bare canvas in front takes no click";
  // This point lies outside all three boxes, so the result is empty.
  EXPECT_TRUE(GraphicsHelper::GetUIElementOverlappingWithUI(Vector2{390, 790}).empty());
}

// The element spans (150, 370) to (250, 430), and a small box sits on each of those corners. The
// centre test at (200, 400) misses both boxes; the corner test finds both. An object without a
// rectangle gives an empty list.
TEST_F(HitTests, AnElementIsTestedAtItsCentreOrAtBothCorners) {
  ui::Canvas& canvas = MakeCanvas("Canvas");
  GameObject& element = MakeUiBox("Element", canvas, {200, 400}, {100, 60});
  GameObject& lowerLeft = MakeUiBox("LowerLeft", canvas, {150, 370}, {10, 10});
  GameObject& upperRight = MakeUiBox("UpperRight", canvas, {250, 430}, {10, 10});
  Step();
  const auto count = [](const std::vector<GameObject*>& hits, const GameObject& object) {
    return std::count(hits.begin(), hits.end(), &object);
  };
  const auto centre = GraphicsHelper::GetUIElementOverlappingWithUI(element, true);
  EXPECT_EQ(count(centre, element), 1);
  EXPECT_EQ(count(centre, lowerLeft) + count(centre, upperRight), 0);
  const auto corners = GraphicsHelper::GetUIElementOverlappingWithUI(element, false);
  EXPECT_EQ(count(corners, lowerLeft), 1);
  EXPECT_EQ(count(corners, upperRight), 1);
  EXPECT_TRUE(GraphicsHelper::GetUIElementOverlappingWithUI(GameObject::Create("World"), true).empty());

  // No touch is down here, so the mouse pointer stands in for the finger.
  input->MouseMove({200, 400});
  Step();
  EXPECT_TRUE(GraphicsHelper::IsObjectUnderNeathFinger(element));
  EXPECT_FALSE(GraphicsHelper::IsObjectUnderNeathFinger(lowerLeft));
}

// The pointer at mid-screen sends the ray along the camera's axis. Near at 50 units hides Behind
// at 60, as just the first hit counts. Far lies 5 units to the side until the camera moves over;
// then distance decides, 150 being out of reach and 90 within it.
TEST_F(HitTests, AWorldObjectIsUnderThePointerWhenItIsTheFirstHitWithin100Units) {
  GameObject& camera = GameObject::Create("Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<platform::render::Camera>().orthographic = true;
  const auto place = [](const char* name, float z) -> GameObject& {
    GameObject& object = GameObject::Create(name);
    object.transform().set_position({0, 0, z});
    object.AddComponent<platform::physics::BoxCollider>();
    return object;
  };
  GameObject& near = place("Near", 50);
  GameObject& behind = place("Behind", 60);
  GameObject& far = place("Far", 0);
  far.transform().set_position({5, 0, 150});
  input->MouseMove({ui::testing::SCREEN_WIDTH / 2, ui::testing::SCREEN_HEIGHT / 2});
  Step();

  EXPECT_TRUE(GraphicsHelper::IsOver3dObject(near));
  EXPECT_TRUE(GraphicsHelper::IsObjectUnderNeathFinger(near)) << "no rectangle: a world test";
  EXPECT_FALSE(GraphicsHelper::IsOver3dObject(behind));
  // The ray is cast anew in each call, so this change counts without another frame.
  near.SetActive(false);
  EXPECT_TRUE(GraphicsHelper::IsOver3dObject(behind));
  behind.SetActive(false);
  camera.transform().set_position({5, 0, 0});
  EXPECT_FALSE(GraphicsHelper::IsOver3dObject(far)) << "150 units away";
  far.transform().set_position({5, 0, 90});
  EXPECT_TRUE(GraphicsHelper::IsOver3dObject(far));
}

TEST_F(HitTests, ASafeButtonStopsAfterItsClicks) {
  struct Case {
    int maxClicks;
    int taps;
    int delivered;
    bool interactableAfter;
  };
  // Limits of 1 and 2 get one tap more than they allow, or two, to show that the surplus is
  // dropped. 0 lets no click through, and -1 sets no limit.
  const Case cases[] = {{1, 3, 1, false}, {2, 3, 2, false}, {0, 2, 0, false}, {-1, 5, 5, true}};
  ui::Canvas& canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    GameObject& object = MakeUiBox("Button", canvas, {200, 400}, {100, 100});
    // Inactive while it is put together, so that SafeButton wakes with its maxClicks already set.
    object.SetActive(false);
    ui::Button& button = object.AddComponent<ui::Button>();
    int delivered = 0;
    button.onClick += platform::Delegate<void()>::FromLambda([&] { ++delivered; });
    object.AddComponent<SafeButton>().maxClicks = c.maxClicks;
    object.SetActive(true);
    if (c.maxClicks == 0) {
      EXPECT_FALSE(button.interactable()) << "off from the start";
    }
    for (int tap = 0; tap < c.taps; ++tap) {
      input->Tap({200, 400});
      if (c.maxClicks == 1) {
        EXPECT_FALSE(button.interactable()) << "off at once after the first click";
      }
    }
    EXPECT_EQ(delivered, c.delivered) << c.maxClicks;
    EXPECT_EQ(button.interactable(), c.interactableAfter) << c.maxClicks;
    // Removes the box before the next case puts one in the same place, and before `delivered`,
    // which the click handler refers to, goes out of scope.
    platform::Object::DestroyImmediate(&object);
  }
}

TEST_F(HitTests, ASafeButtonUsesItsWiredButtonOrNone) {
  GameObject& buttonObject = GameObject::Create("Button");
  ui::Button& button = buttonObject.AddComponent<ui::Button>();
  GameObject& limiter = GameObject::Create("Limiter");
  limiter.SetActive(false);
  SafeButton& safe = limiter.AddComponent<SafeButton>();
  safe.maxClicks = 1;
  // The wired button sits on another object, so it must be set before the limiter is activated.
  safe.buttonComponent = &button;
  limiter.SetActive(true);
  button.onClick.Invoke();
  EXPECT_FALSE(button.interactable());
  platform::Object::DestroyImmediate(&limiter);
  EXPECT_TRUE(button.onClick.empty()) << "its handler goes with it";

  // With no button on the object and none wired, the limit still answers, and neither waking nor
  // destruction logs an error.
  GameObject& alone = GameObject::Create("Alone");
  alone.SetActive(false);
  alone.AddComponent<SafeButton>().maxClicks = 0;
  alone.SetActive(true);
  EXPECT_FALSE(alone.GetComponent<SafeButton>()->CanBeInteractable());
  platform::Object::DestroyImmediate(&alone);
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(HitTests, ARaycastTargetTakesClicksLikeAnyGraphic) {
  ui::Canvas& canvas = MakeCanvas("Canvas");
  GameObject& object = ui::CreateUiObject("Target", &canvas.transform());
  ui::RectOf(object).set_sizeDelta({400, 800});
  object.layer = UI_LAYER;
  // The target is found with no image beside it; the overlap test stands in for a click.
  object.AddComponent<RaycastTarget>();
  Step();
  EXPECT_EQ(GraphicsHelper::GetUIElementOverlappingWithUI(Vector2{200, 400}),
            (std::vector<GameObject*>{&object}));
}

}  // namespace
}  // namespace hollin::testing
