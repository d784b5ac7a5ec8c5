/*
 * Simulated touches and mouse moves go in through the fixture's input, a Step runs the frames, and
 * the tests then read the library's static finger list. Input is queued first and shows up in the
 * list only after a Step, so the order of those two calls matters throughout. The tests pin how
 * long a finger stays listed, when the mouse stands in for one, and what a finger reports about
 * time, GUI, rays and its recorded path. Settings such as UseHover or RecordLimit are changed on
 * the fixture's library before the input they affect.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "tests/platform/touch/touch_fixture.h"

namespace platform::touch {
namespace {

using testing::TouchFixture;

class FingerTrackingTest : public TouchFixture {
 protected:
  // A UI panel covering the lower half of the screen, hit-tested by an event system.
  void MakePanel() {
    GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvas = ui::CreateUiObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::GraphicRaycaster>();
    GameObject& panel = ui::CreateUiObject("Panel", &canvas.transform());
    ui::RectTransform& rect = ui::RectOf(panel);
    // Both anchors sit in the corner, so sizeDelta is the panel's whole size: 400 by 400 centred
    // on (200, 200) spans 0 to 400 on both axes of the 400 by 800 screen.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_sizeDelta({400, 400});
    rect.set_anchoredPosition({200, 200});
    panel.AddComponent<ui::Image>();
    Step(1);
  }

  // Null stands for no finger as well as for several, so a non-null result also proves that
  // exactly one is listed.
  const Finger* Only() const {
    const auto& fingers = TouchLibrary::Fingers();
    return fingers.size() == 1 ? fingers[0] : nullptr;
  }
};

TEST_F(FingerTrackingTest, ATouchIsAFingerFromDownToTheFrameAfterItsLift) {
  input->TouchBegin(3, {10, 20});
  Step(1);
  const Finger* finger = Only();
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->Index, 3);
  EXPECT_TRUE(finger->Down);
  EXPECT_TRUE(finger->Set);
  // A new finger has no earlier position, so its first delta is zero.
  EXPECT_EQ(finger->ScreenDelta(), Vector2::zero());
  input->TouchMove(3, {15, 30});
  Step(1);
  EXPECT_FALSE(finger->Down);
  EXPECT_EQ(finger->StartScreenPosition, Vector2(10, 20));
  EXPECT_EQ(finger->ScreenPosition, Vector2(15, 30));
  EXPECT_EQ(finger->ScreenDelta(), Vector2(5, 10));
  // The delta is per frame, not since the start: a frame without a move brings it back to zero
  // while the finger stays down.
  Step(1);
  EXPECT_EQ(finger->ScreenDelta(), Vector2::zero());
  input->TouchEnd(3, {15, 30});
  Step(1);
  ASSERT_EQ(Only(), finger);  // still listed in the frame it was lifted
  EXPECT_TRUE(finger->Up);
  EXPECT_FALSE(finger->Set);
  // The finger leaves the list here, so the pointer held since the first frame is not read again.
  Step(1);
  EXPECT_TRUE(TouchLibrary::Fingers().empty());
}

TEST_F(FingerTrackingTest, ATouchThatVanishesWithoutEndingIsLifted) {
  input->TouchBegin(0, {10, 10});
  Step(1);
  // No end event reaches the library, which has to notice that the touch is gone and lift the
  // finger at its last known position.
  Input::Reset();  // the window lost every touch
  Step(1);
  ASSERT_NE(Only(), nullptr);
  EXPECT_TRUE(Only()->Up);
  EXPECT_EQ(Only()->ScreenPosition, Vector2(10, 10));
}

TEST_F(FingerTrackingTest, AgeIsRealTimeEvenWhenTheGameIsStopped) {
  Time::timeScale = 0;
  input->TouchBegin(0, {1, 1});
  // Age is 0 in the frame the finger goes down; only the two later steps of 0.25 add up to 0.5.
  Step(1, 0.25);
  Step(2, 0.25);
  ASSERT_NE(Only(), nullptr);
  EXPECT_FLOAT_EQ(Only()->Age, 0.5f);
}

TEST_F(FingerTrackingTest, TheMouseIsAFingerOnlyWhileItsButtonIsDownAndNothingTouches) {
  input->MouseMove({40, 50});
  Step(1);
  EXPECT_TRUE(TouchLibrary::Fingers().empty());
  input->MouseDown();
  Step(1);
  ASSERT_NE(Only(), nullptr);
  EXPECT_EQ(Only()->Index, MOUSE_FINGER_INDEX);
  EXPECT_EQ(Only()->ScreenPosition, Vector2(40, 50));
  input->MouseMove({60, 50});
  Step(1);
  EXPECT_EQ(Only()->ScreenDelta(), Vector2(20, 0));

  input->TouchBegin(0, {5, 5});  // a touch takes over: the mouse's finger is lifted
  Step(1);
  // The mouse button was never released, yet its finger is lifted. For this one frame both are
  // listed, the older mouse finger first.
  ASSERT_EQ(TouchLibrary::Fingers().size(), 2u);
  EXPECT_TRUE(TouchLibrary::Fingers()[0]->Up);
  EXPECT_EQ(TouchLibrary::Fingers()[1]->Index, 0);
  Step(1);
  ASSERT_NE(Only(), nullptr);
  EXPECT_EQ(Only()->Index, 0);
}

TEST_F(FingerTrackingTest, WithHoverTheMouseFingerFollowsTheMouseWithoutTouching) {
  library->UseHover = true;
  std::vector<int> downs;
  TouchLibrary::OnFingerDown +=
      Delegate<void(Finger&)>::FromLambda([&](Finger& f) { downs.push_back(f.Index); });
  input->MouseMove({30, 30});
  Step(1);
  ASSERT_NE(Only(), nullptr);
  // A hovering finger is listed but not Set, and it raises no down event until the button is
  // pressed.
  EXPECT_FALSE(Only()->Set);
  EXPECT_TRUE(downs.empty());
  input->MouseDown();
  Step(1);
  EXPECT_TRUE(Only()->Set);
  EXPECT_EQ(downs, (std::vector<int>{MOUSE_FINGER_INDEX}));
}

TEST_F(FingerTrackingTest, OverTheGuiMeansAHitOnAUiObjectOfTheGuiLayers) {
  MakePanel();
  // The panel ends at y = 400, so y = 100 hits it and y = 600 passes above it.
  EXPECT_TRUE(TouchLibrary::PointOverGui({100, 100}));
  EXPECT_FALSE(TouchLibrary::PointOverGui({100, 600}));

  input->TouchBegin(0, {100, 100});
  Step(1);
  ASSERT_NE(Only(), nullptr);
  EXPECT_TRUE(Only()->StartedOverGui);
  input->TouchMove(0, {100, 600});
  Step(1);
  // StartedOverGui keeps the answer from the frame of the touch, while IsOverGui goes by where the
  // finger is now.
  EXPECT_TRUE(Only()->StartedOverGui);
  EXPECT_FALSE(Only()->IsOverGui());

  // GuiLayers is a bit mask, and this value leaves only layer 8 in it.
  library->GuiLayers = 1 << 8;  // the UI layer no longer counts
  EXPECT_FALSE(TouchLibrary::PointOverGui({100, 100}));
}

// The expected factor is referenceDpi / dpi, for example 200 / 400 = 0.5. A dpi of zero or below
// cannot be divided by sensibly and gives 1.
struct ScalingCase {
  std::string name;
  float dpi;
  int referenceDpi;
  float expected;
  friend void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second test base
// class beside the fixture's.
class ScalingFactorTest : public TouchFixture, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(ScalingFactorTest, IsTheReferenceDpiOverTheScreenDpi) {
  SetDpi(GetParam().dpi);
  library->ReferenceDpi = GetParam().referenceDpi;
  EXPECT_FLOAT_EQ(TouchLibrary::ScalingFactor(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalingFactorTest,
                         ::testing::Values(ScalingCase{"Dense", 400, 200, 0.5f},
                                           ScalingCase{"Coarse", 100, 200, 2},
                                           ScalingCase{"OtherReference", 400, 100, 0.25f},
                                           ScalingCase{"UnknownDpi", 0, 200, 1},
                                           ScalingCase{"NegativeDpi", -5, 200, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FingerTrackingTest, AFingersRayStartsAtTheMainCameraOrTheOneGiven) {
  input->TouchBegin(0, {200, 400});  // the screen's centre
  Step(1);
  ASSERT_NE(Only(), nullptr);
  // With no camera given and no main camera in the scene there is nothing to cast from, so the
  // call throws.
  EXPECT_THROW(Only()->GetRay(), std::logic_error);

  GameObject& eye = GameObject::Create("Main Camera");
  // The tag is set so that GetRay without an argument finds this camera.
  eye.tag = render::MAIN_CAMERA_TAG;
  eye.transform().set_position({0, 10, 0});
  // A turn of 90 degrees about x takes the forward axis (0, 0, 1) to (0, -1, 0), the direction
  // expected below.
  eye.transform().set_rotation(Quaternion::Euler(90, 0, 0));  // looking down
  eye.AddComponent<render::Camera>();
  const Ray ray = Only()->GetRay();
  EXPECT_EQ(ray.direction(), Vector3(0, -1, 0));
  // The touch is at the screen's centre, so the ray runs along the camera's axis and keeps its x
  // and z; the height of the origin is left unchecked.
  EXPECT_NEAR(ray.origin.x, 0, 1e-4f);
  EXPECT_NEAR(ray.origin.z, 0, 1e-4f);

  GameObject& side = GameObject::Create("Side");
  auto& sideCamera = side.AddComponent<render::Camera>();
  // A camera passed in wins over the main one. This one is not rotated, so it looks along +z.
  EXPECT_EQ(Only()->GetRay(&sideCamera).direction(), Vector3(0, 0, 1));
}

TEST_F(FingerTrackingTest, RecordingKeepsThePathInStepsOfTheThresholdWithinTheLimit) {
  library->RecordFingers = true;
  library->RecordThreshold = 10;
  library->RecordLimit = 0.1f;
  input->TouchBegin(0, {0, 0});
  Step(1, 0.05);
  // Distance is measured from the last snapshot kept, not from the last frame: 4 is too near 0, 12
  // is kept, 14 is only 2 past 12, and 30 is 18 past it. Comparing with the previous frame would
  // drop 12, which is just 8 past 4.
  for (float x : {4.0f, 12.0f, 14.0f, 30.0f}) {
    input->TouchMove(0, {x, 0});
    Step(1, 0.05);
  }
  ASSERT_NE(Only(), nullptr);
  // Snapshots at 0 (age 0), 12 (0.1), 30 (0.2); the first is older than the limit.
  const auto& snapshots = Only()->Snapshots;
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(snapshots[0].ScreenPosition, Vector2(12, 0));
  EXPECT_EQ(snapshots[1].ScreenPosition, Vector2(30, 0));
  EXPECT_FLOAT_EQ(snapshots[1].Age, 0.2f);
}

TEST_F(FingerTrackingTest, WithoutAnEnabledLibraryNoFingerIsTracked) {
  input->TouchBegin(0, {1, 1});
  Step(1);
  EXPECT_EQ(TouchLibrary::Fingers().size(), 1u);
  library->set_enabled(false);
  // Disabling empties the list at once, without waiting for a frame.
  EXPECT_TRUE(TouchLibrary::Fingers().empty());
  EXPECT_EQ(TouchLibrary::Instance(), nullptr);
  // The touch was never ended, so these frames show that a disabled library does not pick it up
  // again.
  Step(2);
  EXPECT_TRUE(TouchLibrary::Fingers().empty());
}

}  // namespace
}  // namespace platform::touch
