/*
 * Checks scrolling to a row, waiting for a rectangle to stop resizing, and fitting the camera and
 * canvas to the screen's shape. The scroll tests share one fixed layout whose distances can be
 * worked out by hand, and they watch the number of finger listeners to see that a scroll cleans up
 * after itself. The screen tests set the device size before the engine starts, then compare the
 * field of view or scaler match with values derived from width divided by height. Time passes
 * through Step, so the frame counts in the tests matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "../platform/canvas/canvas_test_support.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/render/camera.h"
#include "platform/testing/engine_fixture.h"
#include "platform/touch/touch_library.h"
#include "ui/screen_fit/camera_fov_adapter.h"
#include "ui/screen_fit/canvas_scaler_helper.h"
#include "ui/scroll/rect_transform_helper.h"
#include "ui/scroll/scroll_rect_extensions.h"
#include "ui/scroll/scroll_rect_helper.h"

namespace hollin::testing {
namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

// A 200 × 200 viewport at the screen's centre over a 600 tall column of six 100 tall rows: 400 pixels
// can scroll, and row i's centre lies 50 + 100 i below the content's top.
class Scrolling : public ui::testing::CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // Raises the finger events that ScrollTo listens to while it runs.
    GameObject::Create("Touch").AddComponent<platform::touch::TouchLibrary>();
    ui::Canvas& canvas = MakeCanvas("Canvas");
    GameObject& view = MakeBox("Viewport", canvas, {200, 400}, {200, 200});
    view.AddComponent<ui::RectMask2D>();
    scroll = &view.AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content does not drift on by itself, so a changed position comes from
    // the helper or the test.
    scroll->inertia = false;
    helper = &view.AddComponent<ScrollRectHelper>();
    GameObject& contentObject = ui::CreateUiObject("Content", &view.transform());
    content = &ui::RectOf(contentObject);
    // Anchored and pivoted at the viewport's top edge and stretched to its width, so the height in
    // sizeDelta is the real height and position 1 shows the top.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 600});
    scroll->content = content;
    for (int i = 0; i < 6; ++i) {
      // Positions are measured from the content's bottom: row 0 is centred at 550 of 600, which is
      // 50 below the top, and row 5 at 50.
      rows[i] =
          &ui::RectOf(MakeBox("Row" + std::to_string(i), *content, {100, 550.0f - 100 * i}, {200, 100}));
    }
    Step();
  }

  float CentreFor(int row) const {
    return ScrollRectExtensions::VerticalScrollToCenterNormalizedPosition(*scroll, *rows[row]);
  }

  ui::ScrollRect* scroll = nullptr;
  ScrollRectHelper* helper = nullptr;
  ui::RectTransform* content = nullptr;
  ui::RectTransform* rows[6] = {};
};

// Centring row i means scrolling 50 + 100 i - 100 pixels down, and the position is 1 minus that
// over 400. Row 3 gives 1 - 250 / 400 = 0.375. Row 0 gives 1.125 and row 5 gives -0.125, which
// clamp to 1 and 0. The starting position must not change the result, so some rows are tried from
// more than one.
TEST_F(Scrolling, TheCentringPositionOfEachRowClampsAtTheEnds) {
  struct Case {
    float from;
    int row;
    float expected;
  };
  const Case cases[] = {
      {1, 0, 1},                       // above the centre even at the top
      {1, 1, 0.875f},                  // 50 below the centre: 50 of the 400 pixels
      {1, 3, 0.375f},      {1, 5, 0},  // beyond the end
      {0.875f, 1, 0.875f},             // already centred
      {0, 3, 0.375f},
  };
  for (const Case& c : cases) {
    scroll->set_verticalNormalizedPosition(c.from);
    EXPECT_NEAR(CentreFor(c.row), c.expected, 1e-4f) << "row " << c.row << " from " << c.from;
  }
  // With no target there is nothing to measure, and the result is empty bounds at the origin
  // instead of a crash.
  const platform::Bounds none = ScrollRectExtensions::TransformBoundsTo(nullptr, scroll->transform());
  EXPECT_EQ(none.center, platform::Vector3::zero());
  EXPECT_EQ(none.size(), platform::Vector3::zero());
}

// Both are 200 tall, so the scrollable distance is zero. Dividing by it would give no usable
// position; a distance therefore normalizes to 0 and centring returns the position it started
// from.
TEST_F(Scrolling, ContentAsLargeAsTheViewportKeepsTheCurrentPosition) {
  content->set_sizeDelta({0, 200});
  Step();
  const float current = scroll->verticalNormalizedPosition();
  EXPECT_EQ(ScrollRectExtensions::NormalizeScrollDistance(*scroll, 1, 50), 0);
  EXPECT_EQ(CentreFor(1), current);
}

TEST_F(Scrolling, ScrollToEndsAtTheRowAndLeavesNoFingerListener) {
  const std::size_t listeners = platform::touch::TouchLibrary::OnFingerDown.size();
  helper->ScrollTo(*rows[3], 0.5f);
  // The repeated call takes over from the first: one listener is added in total, not two.
  helper->ScrollTo(*rows[3], 0.5f);
  EXPECT_EQ(platform::touch::TouchLibrary::OnFingerDown.size(), listeners + 1);
  // Still more than 0.1 short of the goal here, so the scroll is shown to move over time and not
  // jump. The 45 steps in all outlast its half second.
  Step(15);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.375f + 0.1f) << "on its way";
  Step(30);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.375f, 1e-3f);
  EXPECT_EQ(platform::touch::TouchLibrary::OnFingerDown.size(), listeners);

  helper->SetScrollPosition({0, 0.5f});
  EXPECT_NEAR(helper->GetScrollPosition().y, 0.5f, 1e-4f);
  helper->Reset();
  EXPECT_NEAR(helper->GetScrollPosition().y, 1, 1e-4f);
}

TEST_F(Scrolling, AFingerDownStopsTheScrollWhereItIs) {
  const std::size_t listeners = platform::touch::TouchLibrary::OnFingerDown.size();
  // Row 5 lies at position 0, so this scroll crosses the whole range, and the bounds 0.1 and 0.9
  // show that it was cut off on the way.
  helper->ScrollTo(*rows[5], 1);
  Step(20);
  input->TouchBegin(0, {10, 10});
  Step();
  const float stopped = scroll->verticalNormalizedPosition();
  EXPECT_GT(stopped, 0.1f);
  EXPECT_LT(stopped, 0.9f);
  // Long enough for the scroll to have finished if the touch had merely paused it.
  Step(60);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), stopped);
  EXPECT_EQ(platform::touch::TouchLibrary::OnFingerDown.size(), listeners);
}

// Grows its rectangle by one pixel every frame.
class Grower : public platform::SceneComponent {
 protected:
  void Update() override {
    auto& rect = ui::RectOf(gameObject());
    rect.set_sizeDelta(rect.sizeDelta() + Vector2{1, 0});
  }
};

TEST_F(Scrolling, AResizeWaitEndsWhenTheSizeHoldsOrAtItsLimit) {
  // The second argument is how many frames to wait at least, and the third is the limit. With no
  // minimum and a steady size there is nothing to wait for, so the task is complete on return.
  EXPECT_TRUE(RectTransformHelper::WaitForResizeCompletion(*rows[0], 0, 10).IsCompleted()) << "no change";

  auto waiting = RectTransformHelper::WaitForResizeCompletion(*rows[1], 3, 10);
  Step(2);
  EXPECT_FALSE(waiting.IsCompleted()) << "the first frames may come before the layout";
  Step();
  EXPECT_TRUE(waiting.IsCompleted());

  // The size changes in every frame from now on, so the wait below can end only through its limit
  // of 5 frames: still pending after 4, done after the fifth.
  rows[2]->gameObject().AddComponent<Grower>();
  Step();
  // One frame of grace: at the call the size has not had a frame to change yet.
  auto growing = RectTransformHelper::WaitForResizeCompletion(*rows[2], 1, 5);
  Step(4);
  EXPECT_FALSE(growing.IsCompleted());
  Step();
  EXPECT_TRUE(growing.IsCompleted()) << "after framesLimit frames";
}

// The screen size is the device profile's: 1125 × 2436, the reference phone, unless a case says otherwise.
class ScreenFit : public platform::testing::EngineFixture {
 protected:
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = width;
    options.device.screenHeight = height;
  }

  // Builds a new canvas for each call and returns the match its helper chose. The helper's
  // canvasScaler is left unset, so it has to find the scaler on its own object. The two ratios
  // differ, so the result tells which side of the threshold was taken.
  float MatchAfterStart(float thresholdWidth, float thresholdHeight) {
    GameObject& object = ui::CreateUiObject("Canvas");
    object.AddComponent<ui::Canvas>();
    object.AddComponent<ui::CanvasScaler>();
    auto& fit = object.AddComponent<CanvasScalerHelper>();
    fit.matchUnderRatio = 0.25f;
    fit.matchOverRatio = 0.75f;
    fit.thresholdWidth = thresholdWidth;
    fit.thresholdHeight = thresholdHeight;
    Step();
    return object.GetComponent<ui::CanvasScaler>()->matchWidthOrHeight;
  }

  int width = 1125;
  int height = 2436;
};

struct FovCase {
  const char* name;
  int width, height;
  float expected;
};

class FieldOfView : public ScreenFit, public ::testing::WithParamInterface<FovCase> {
 protected:
  void Configure(platform::EngineOptions& options) override {
    // The fields are set first because the base copies them into the options; in the other order
    // each case would run at 1125 × 2436.
    width = GetParam().width;
    height = GetParam().height;
    ScreenFit::Configure(options);
  }
};

TEST_P(FieldOfView, FollowsTheScreenWithinItsBounds) {
  GameObject& object = GameObject::Create("Camera");
  // Kept inactive while it is put together, so that the adapter first runs with the camera's 70 in
  // place. There is no Step after activation, so the adjustment has to happen during SetActive
  // itself.
  object.SetActive(false);
  auto& camera = object.AddComponent<platform::render::Camera>();
  camera.fieldOfView = 70;
  auto& adapter = object.AddComponent<CameraFovAdapter>();
  adapter.originalFov = 10;  // replaced by the camera's own
  object.SetActive(true);
  EXPECT_NEAR(camera.fieldOfView, GetParam().expected, 1e-3f);
  EXPECT_EQ(adapter.originalFov, 70);
}

// The expected angle is 70 + 30 × (1 - aspect / reference aspect). At 1080 × 2520 that is about 70
// + 30 × 0.072 = 72.16, and for the square about 35.04. The landscape screen would come out near
// -15.5, so it stops at MIN_FOV.
INSTANTIATE_TEST_SUITE_P(Screens, FieldOfView,
                         ::testing::Values(FovCase{"ReferencePhone", 1125, 2436, 70},
                                           FovCase{"NarrowerPhone", 1080, 2520,
                                                   70 + 30 * (1 - (1080.0f / 2520) / (1125.0f / 2436))},
                                           FovCase{"Landscape16by9", 1920, 1080, CameraFovAdapter::MIN_FOV},
                                           FovCase{"Square", 1000, 1000,
                                                   70 + 30 * (1 - 1 / (1125.0f / 2436))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFit, TheScalerMatchFollowsTheThresholdRatio) {
  // 1125 ÷ 2436 is about 0.46.
  EXPECT_EQ(MatchAfterStart(9, 16), 0.25f) << "narrower than 9:16";
  EXPECT_EQ(MatchAfterStart(1125, 2436), 0.25f) << "at the threshold";
  EXPECT_EQ(MatchAfterStart(9, 20), 0.75f) << "wider than 9:20";

  GameObject& object = ui::CreateUiObject("Later");
  auto& scaler = object.AddComponent<ui::CanvasScaler>();
  auto& fit = object.AddComponent<CanvasScalerHelper>();
  fit.canvasScaler = &scaler;
  fit.matchUnderRatio = 0.25f;
  fit.thresholdWidth = 9;
  fit.thresholdHeight = 16;
  Step();
  // Changing the ratio after the first evaluation shows whether the helper looks again: the scaler
  // keeps 0.25 until evaluateEveryFrame is set, then takes 0.5 on the next step.
  fit.matchUnderRatio = 0.5f;
  Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.25f) << "evaluated once";
  fit.evaluateEveryFrame = true;
  Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f);
  EXPECT_NEAR(fit.GetThresholdRatio(), 9.0f / 16, 1e-6f);
}

}  // namespace
}  // namespace hollin::testing
