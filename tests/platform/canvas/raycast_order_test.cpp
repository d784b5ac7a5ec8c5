/*
 * Overlapping graphics are probed at chosen screen points, and the order of the objects hit is
 * compared with the order in which they are drawn. HitsAt() asks the event system for all hits at
 * a point and turns them into names, topmost first, so a test lists what it expects from front to
 * back. The cases cover canvas sorting orders, hierarchy, nested canvases, masks and world-space
 * canvases seen through a camera.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

class RaycastOrderTest : public CanvasFixture {
 protected:
  // Works without any simulated input or step: a temporary event with just a position is enough
  // for the raycast. An empty result means that nothing was hit. Objects are told apart by name,
  // so names within a test should differ.
  std::vector<std::string> HitsAt(Vector2 point) {
    PointerEventData data(events);
    data.position = point;
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.gameObject->name());
    return names;
  }
};

struct SortingCase {
  const char* name;
  int firstOrder;
  int secondOrder;
  const char* expectedTop;
};

void PrintTo(const SortingCase& c, std::ostream* os) {
  *os << c.name;
}

class OverlappingCanvasesTest : public RaycastOrderTest, public ::testing::WithParamInterface<SortingCase> {};

TEST_P(OverlappingCanvasesTest, TheCanvasSortedOnTopReceivesThePointer) {
  const SortingCase& c = GetParam();
  // Creation order matters in the tie case, where the canvas made second wins; keep these two
  // lines in this order.
  Canvas& first = MakeCanvas("FirstCanvas", c.firstOrder);
  Canvas& second = MakeCanvas("SecondCanvas", c.secondOrder);
  Button& firstButton = MakeBox("First", first, {200, 400}, {100, 100}).AddComponent<Button>();
  Button& secondButton = MakeBox("Second", second, {200, 400}, {100, 100}).AddComponent<Button>();
  std::vector<std::string> clicked;
  firstButton.onClick += Delegate<void()>::FromLambda([&] { clicked.push_back("First"); });
  secondButton.onClick += Delegate<void()>::FromLambda([&] { clicked.push_back("Second"); });

  input->Tap({200, 400});

  // Comparing the whole list also proves that the lower button did not get the tap as well.
  EXPECT_EQ(clicked, std::vector<std::string>{c.expectedTop});
  EXPECT_EQ(HitsAt({200, 400}).front(), c.expectedTop);
}

INSTANTIATE_TEST_SUITE_P(Orders, OverlappingCanvasesTest,
                         ::testing::Values(SortingCase{"FirstHigher", 5, 1, "First"},
                                           SortingCase{"SecondHigher", 0, 3, "Second"},
                                           SortingCase{"NegativeBelowZero", -1, 0, "Second"},
                                           SortingCase{"TieGoesToTheLaterCanvas", 2, 2, "Second"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastOrderTest, HitsComeTopMostFirstAndSkipWhatCannotBeHit) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& back = MakeBox("Back", canvas, {200, 400}, {300, 300});
  Image& backImage = *back.GetComponent<Image>();
  MakeBox("Child", backImage, {150, 150}, {100, 100});  // drawn after (over) its parent
  MakeBox("Front", canvas, {200, 400}, {100, 100});
  // An invisible label still takes hits: only raycastTarget decides.
  GameObject& invisible = CreateUiObject("Invisible", &canvas.transform());
  // No position is set: the label sits at the centre of the canvas, which is the point (200, 400)
  // probed below.
  RectOf(invisible).set_sizeDelta({20, 20});
  invisible.AddComponent<Text>().set_color(Color::clear());
  // This box and the next two all cover the probed point, and each drops out for a different
  // reason: no raycast target, an inactive object, a disabled image.
  MakeBox("Ghost", canvas, {200, 400}, {100, 100}).GetComponent<Image>()->raycastTarget = false;
  MakeBox("Hidden", canvas, {200, 400}, {100, 100}).SetActive(false);
  MakeBox("Off", canvas, {200, 400}, {100, 100}).GetComponent<Image>()->set_enabled(false);
  // A nested canvas that overrides sorting draws over the whole root canvas, whatever its place.
  GameObject& popup = MakeBox("Popup", backImage, {50, 50}, {60, 60});
  Canvas& nested = popup.AddComponent<Canvas>();
  nested.overrideSorting = true;
  nested.sortingOrder = 1;

  // Later siblings come first, and a child comes before its parent but behind the parent's later
  // siblings: Child beats Back and loses to Front.
  EXPECT_EQ(HitsAt({200, 400}), (std::vector<std::string>{"Invisible", "Front", "Child", "Back"}));
  // This point misses Child, which starts at x 150. Popup is part of Back's hierarchy but is
  // sorted by its own order, 1 over 0.
  EXPECT_EQ(HitsAt({80, 280}), (std::vector<std::string>{"Popup", "Back"}));
}

TEST_F(RaycastOrderTest, MasksClipHitsToTheirRectangle) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& viewport = MakeBox("Viewport", canvas, {200, 400}, {200, 200});
  viewport.AddComponent<RectMask2D>();
  // The viewport starts at screen (100, 300) and ends at y 500. The item is centred on (200, 550)
  // and spans y 450 to 650, so 480 lies in both and 560 in the item alone.
  MakeBox("Item", *viewport.GetComponent<Image>(), {100, 250}, {100, 200});  // pokes out at the top

  EXPECT_EQ(HitsAt({200, 480}), (std::vector<std::string>{"Item", "Viewport"}));
  EXPECT_TRUE(HitsAt({200, 560}).empty());  // the item is there, but outside the mask
}

TEST_F(RaycastOrderTest, WorldSpaceCanvasesAreHitThroughTheirEventCameraAndUnderTheOverlay) {
  // Looking down +z from (0, 0, -10); half the 800 pixel height is 4 world units: 100 pixels a unit.
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().set_position({0, 0, -10});
  render::Camera& camera = cameraObject.AddComponent<render::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 4;
  // The high order of 50 is there to lose: the overlay below has 0 and must still come first.
  Canvas& world = MakeCanvas("WorldCanvas", 50);
  world.renderMode = RenderMode::WorldSpace;
  world.worldCamera = &camera;
  RectOf(world).set_sizeDelta({4, 4});
  RectOf(world).set_position({1, 1, 0});
  GameObject& pin = CreateUiObject("Pin", &world.transform());
  RectOf(pin).set_sizeDelta({1, 1});  // centred on the canvas: world (0.5..1.5, 0.5..1.5)
  pin.AddComponent<Image>();
  Canvas& overlay = MakeCanvas("Overlay", 0);
  MakeBox("Bar", overlay, {200, 100}, {400, 200});

  // The screen centre (200, 400) is the world origin, so 100 pixels right and up is one unit each
  // way.
  EXPECT_EQ(HitsAt({300, 500}), std::vector<std::string>{"Pin"});  // world (1, 1)
  EXPECT_TRUE(HitsAt({240, 440}).empty());                         // world (0.4, 0.4): off the pin

  // Without an event camera the main camera is used; without that, nothing is hit.
  world.worldCamera = nullptr;
  // The camera still exists but has no main camera tag yet, so there is nothing to fall back on.
  EXPECT_TRUE(HitsAt({300, 500}).empty());
  cameraObject.tag = render::MAIN_CAMERA_TAG;
  EXPECT_EQ(HitsAt({300, 500}), std::vector<std::string>{"Pin"});

  // 400 − 2.5 × 100 = 150. The pin now lies outside its own 4 × 4 canvas, which reaches down to y
  // -1, and is still hit: without a mask the canvas rectangle does not clip.
  RectOf(pin).set_position({0, -2.5f, 0});  // screen (200, 150): under the overlay's bar
  EXPECT_EQ(HitsAt({200, 150}), (std::vector<std::string>{"Bar", "Pin"}));
}

}  // namespace
}  // namespace platform::ui
