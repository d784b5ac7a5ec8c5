/*
 * Checks two components that keep a UI object in line with something outside it: a nested canvas
 * that follows its scene view's draw order, and a panel anchored to the device's safe area. The
 * first reacts to the view's changes while it is enabled and catches up when it is enabled again.
 * The second is right as soon as it is added and afterwards changes on a frame step. Both fixtures
 * set up the surroundings, and the tests read the sorting orders or anchors that result.
 */
#include <string>
#include <vector>

#include "frame/scenes/scene_view.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "ui/components/safe_area_ui.h"
#include "ui/components/view_sorting_order_offset.h"

namespace hollin {
namespace {

class ViewSortingOrderOffsetTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::GameObject& root = platform::ui::CreateUiObject("BoardView");
    view = &root.AddComponent<SceneViewBase>();
    view->canvas = &root.AddComponent<platform::ui::Canvas>();
    nested = &platform::ui::CreateUiObject("DraggedItem", &root.transform());
    // Kept inactive so that each test decides when the offset is enabled, before or after the
    // view's order changes.
    nested->SetActive(false);
    canvas = &nested->AddComponent<platform::ui::Canvas>();
    offsetter = &nested->AddComponent<ViewSortingOrderOffset>();
    offsetter->offset = 5;
  }

  SceneViewBase* view = nullptr;
  platform::GameObject* nested = nullptr;
  platform::ui::Canvas* canvas = nullptr;
  ViewSortingOrderOffset* offsetter = nullptr;
};

TEST_F(ViewSortingOrderOffsetTest, EnablingTakesTheViewsCurrentOrderPlusTheOffset) {
  view->SetSortOrder(2);
  nested->SetActive(true);
  EXPECT_TRUE(canvas->overrideSorting);
  // One step of the view's sort order is worth 100, so order 2 with offset 5 gives 2 * 100 + 5 =
  // 205.
  EXPECT_EQ(canvas->sortingOrder, 205);
}

TEST_F(ViewSortingOrderOffsetTest, EachNewDrawOrderOfTheViewMovesTheCanvas) {
  nested->SetActive(true);
  view->SetSortOrder(3);
  EXPECT_EQ(canvas->sortingOrder, 305);
  view->SetSortOrder(1);
  EXPECT_EQ(canvas->sortingOrder, 105);
}

TEST_F(ViewSortingOrderOffsetTest, TheDrawOrderIsTheBaseWithoutTheViewsOwnOffset) {
  // The view's own offset raises only its own canvas: 300 + 40 = 340 for the view, 300 + 5 = 305
  // for the nested one.
  view->sortOrderOffset = 40;
  nested->SetActive(true);
  view->SetSortOrder(3);
  EXPECT_EQ(view->SortingOrder(), 340);
  EXPECT_EQ(canvas->sortingOrder, 305);
}

TEST_F(ViewSortingOrderOffsetTest, SetOffsetAppliesAgainstTheViewsCurrentOrder) {
  nested->SetActive(true);
  view->SetSortOrder(2);
  offsetter->SetOffset(-3);
  // A negative offset puts the canvas below the view's base: 200 - 3 = 197.
  EXPECT_EQ(canvas->sortingOrder, 197);
}

TEST_F(ViewSortingOrderOffsetTest, ADisabledOffsetNoLongerFollowsTheView) {
  nested->SetActive(true);
  view->SetSortOrder(2);
  nested->SetActive(false);
  view->SetSortOrder(4);
  // Still the value from order 2, since the change to 4 came while the object was inactive.
  EXPECT_EQ(canvas->sortingOrder, 205);
  nested->SetActive(true);
  EXPECT_EQ(canvas->sortingOrder, 405);
  view->SetSortOrder(6);
  // A change after re-enabling shows that the canvas follows the view again, beyond the one
  // refresh that enabling gives.
  EXPECT_EQ(canvas->sortingOrder, 605);
}

TEST_F(ViewSortingOrderOffsetTest, WithoutAViewAboveItLogsAndLeavesTheCanvas) {
  platform::GameObject& loose = platform::ui::CreateUiObject("Loose");
  loose.SetActive(false);
  auto& looseCanvas = loose.AddComponent<platform::ui::Canvas>();
  loose.AddComponent<ViewSortingOrderOffset>().offset = 5;
  loose.SetActive(true);
  EXPECT_FALSE(looseCanvas.overrideSorting);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"ViewSortingOrderOffset on Loose has no scene view above it"});
}

class SafeAreaUITest : public platform::testing::EngineFixture {
 protected:
  // Insets of 100 at the bottom and top of a 2000 high screen give anchors of 100 / 2000 = 0.05
  // and 1900 / 2000 = 0.95.
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = 1000;
    options.device.screenHeight = 2000;
    options.device.safeArea = platform::Rect(0, 100, 1000, 1800);
  }

  // Starts from the current profile, so the screen size stays and only the safe area differs.
  static void SetSafeArea(platform::Rect area) {
    platform::DeviceProfile profile = platform::Device::profile();
    profile.safeArea = area;
    platform::Device::Set(profile);
  }

  static void ExpectAnchors(const platform::ui::RectTransform& panel, platform::Vector2 min,
                            platform::Vector2 max) {
    EXPECT_FLOAT_EQ(panel.anchorMin().x, min.x);
    EXPECT_FLOAT_EQ(panel.anchorMin().y, min.y);
    EXPECT_FLOAT_EQ(panel.anchorMax().x, max.x);
    EXPECT_FLOAT_EQ(panel.anchorMax().y, max.y);
  }
};

TEST_F(SafeAreaUITest, APanelIsAnchoredToTheSafeAreaWhenCreated) {
  platform::GameObject& object = platform::ui::CreateUiObject("SafeArea");
  object.AddComponent<SafeAreaUI>();
  // No frame is stepped before this check, so the anchors must be set while the component is being
  // added.
  ExpectAnchors(platform::ui::RectOf(object), {0, 0.05f}, {1, 0.95f});
}

TEST_F(SafeAreaUITest, ItReAnchorsOnTheFrameAfterTheSafeAreaChangesAndOnlyThen) {
  platform::GameObject& object = platform::ui::CreateUiObject("SafeArea");
  object.AddComponent<SafeAreaUI>();
  platform::ui::RectTransform& panel = platform::ui::RectOf(object);

  // A layout that moves the anchors in between stays as it is while the safe area does not change.
  panel.set_anchorMin({0.2f, 0.2f});
  Step(3);
  ExpectAnchors(panel, {0.2f, 0.2f}, {1, 0.95f});

  // Turned to split screen: the bottom half, inset on the left.
  SetSafeArea(platform::Rect(100, 0, 900, 1000));
  // The new area alone changes nothing; the component picks it up on the next step.
  ExpectAnchors(panel, {0.2f, 0.2f}, {1, 0.95f});
  Step();
  // The left edge is 100 / 1000 = 0.1 and the top is 1000 / 2000 = 0.5; the right edge stays at
  // (100 + 900) / 1000 = 1.
  ExpectAnchors(panel, {0.1f, 0}, {1, 0.5f});
}

}  // namespace
}  // namespace hollin
