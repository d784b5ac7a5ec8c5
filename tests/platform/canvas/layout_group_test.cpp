#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/text.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

class LayoutGroupTest : public CanvasFixture {
 protected:
  // A 300 × 400 container (pivot at its lower-left corner, at the canvas origin) and `count` children.
  GameObject& Container(int count, Vector2 childSize = {50, 40}) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& container = CreateUiObject("Container", &canvas.transform());
    RectTransform& rect = RectOf(container);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0, 0});
    rect.set_sizeDelta({300, 400});
    rect.set_anchoredPosition({0, 0});
    for (int i = 0; i < count; ++i) {
      GameObject& child = CreateUiObject("Child" + std::to_string(i), &container.transform());
      RectOf(child).set_sizeDelta(childSize);
      children.push_back(&RectOf(child));
    }
    return container;
  }

  // Lower-left corner and size of a child in the container's space.
  Rect Placed(int i) const {
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    Rect r = child.rect();
    Vector3 local = child.localPosition();
    return {local.x + r.x, local.y + r.y, r.width, r.height};
  }

  std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
  GameObject& container = Container(3);
  auto& group = container.AddComponent<VerticalLayoutGroup>();
  group.padding = {10, 20, 5, 0};
  group.spacing = 8;
  group.childControlWidth = false;
  group.childControlHeight = false;
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  group.childAlignment = TextAnchor::UpperCenter;
  Step();

  // Centred in the 270 wide inner area that starts at x 10: x = 10 + (270 − 50) / 2.
  EXPECT_EQ(Placed(0), Rect(120, 355, 50, 40));
  EXPECT_EQ(Placed(1), Rect(120, 307, 50, 40));
  EXPECT_EQ(Placed(2), Rect(120, 259, 50, 40));
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesTheWidthBetweenControlledChildren) {
  GameObject& container = Container(3);
  auto& group = container.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 15;
  group.padding = {0, 0, 0, 0};
  // Default: the group controls sizes and expands children into the free space.
  children[1]->gameObject().AddComponent<LayoutElement>().set_flexibleWidth(2);
  Step();

  // 300 − 2 × 15 = 270 shared 1 : 2 : 1 by flexibility, full height.
  EXPECT_EQ(Placed(0), Rect(0, 0, 67.5f, 400));
  EXPECT_EQ(Placed(1), Rect(82.5f, 0, 135, 400));
  EXPECT_EQ(Placed(2), Rect(232.5f, 0, 67.5f, 400));
}

// The debug panel's grid: upper-left corner, horizontal start axis, upper-left alignment, four columns.
TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumnCountFromTheUpperLeft) {
  GameObject& container = Container(6);
  auto& grid = container.AddComponent<GridLayoutGroup>();
  grid.startCorner = GridLayoutGroup::Corner::UpperLeft;
  grid.startAxis = GridLayoutGroup::GridAxis::Horizontal;
  grid.childAlignment = TextAnchor::UpperLeft;
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  grid.cellSize = {75, 30};
  grid.spacing = {0, 10};
  Step();

  EXPECT_EQ(Placed(0), Rect(0, 370, 75, 30));
  EXPECT_EQ(Placed(3), Rect(225, 370, 75, 30));
  EXPECT_EQ(Placed(4), Rect(0, 330, 75, 30));
  EXPECT_EQ(Placed(5), Rect(75, 330, 75, 30));
  EXPECT_FLOAT_EQ(grid.preferredHeight(), 70);
}

TEST_F(LayoutGroupTest, ChangesAreLaidOutInTheNextCanvasStageAndHandMovesAreLeftAlone) {
  GameObject& container = Container(2);
  auto& group = container.AddComponent<VerticalLayoutGroup>();
  group.childControlHeight = false;
  group.childForceExpandHeight = false;
  Step();
  EXPECT_EQ(Placed(1).y, 320);

  // A child moved by hand (a tween) stays where it was put while nothing in the layout changes.
  children[0]->set_anchoredPosition(children[0]->anchoredPosition() + Vector2(30, 0));
  Step(2);
  EXPECT_EQ(Placed(0).x, 30);

  // A new child, a child switched off and a new spacing are all seen without being told.
  GameObject& added = CreateUiObject("Added", &container.transform());
  RectOf(added).set_sizeDelta({50, 40});
  children.push_back(&RectOf(added));
  children[0]->gameObject().SetActive(false);
  group.spacing = 5;
  Step();
  EXPECT_EQ(Placed(1).y, 360);
  EXPECT_EQ(Placed(2).y, 315);
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsLabelsAndFollowsTheirText) {
  GameObject& container = Container(0);
  auto& group = container.AddComponent<VerticalLayoutGroup>();
  group.childForceExpandHeight = false;
  auto& fitter = container.AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<Text*> labels;
  for (int i = 0; i < 2; ++i) {
    Text& label = CreateUiObject("Label", &container.transform()).AddComponent<Text>();
    label.set_fontSize(20);  // a line is 24 high
    label.set_text("one line");
    labels.push_back(&label);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(container));
  EXPECT_FLOAT_EQ(RectOf(container).rect().height, 48);

  labels[1]->set_text("first\nsecond");
  Step();
  EXPECT_FLOAT_EQ(RectOf(container).rect().height, 72);
}

}  // namespace
}  // namespace platform::ui
