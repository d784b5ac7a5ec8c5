/*
 * Simulated mouse and touch input is played over boxes on a canvas, and the pointer events that
 * come out are compared with the expected order, positions and deltas. Boxes and recorders are set
 * up before the pointer moves; the results are then read from PointerRecorder entries or asked of
 * the event system. Input given by MouseMove, TouchBegin or TouchEnd is followed by a Step()
 * before anything is checked, while Drag() plays its frames itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_test_support.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;
using testing::PointerRecorder;

using DragAndHoverTest = CanvasFixture;

TEST_F(DragAndHoverTest, DragReportsBeginDragAndEndWithFrameDeltas) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& slot = MakeBox("Slot", canvas, {200, 400}, {200, 200});
  auto& recorder = slot.AddComponent<PointerRecorder>();
  // The hit lands on a child without handlers; the drag goes to the nearest handler above it.
  MakeBox("Icon", *slot.GetComponent<Image>(), {100, 100}, {50, 50});

  input->Drag({200, 400}, {200, 460}, 3);  // 20 pixels a frame, over the 10 pixel threshold at once

  std::vector<PointerRecorder::Entry> e;
  std::vector<std::string> kinds;
  for (const auto& entry : recorder.entries) {
    // Hover events are dropped so that the fixed indices below count press and drag events alone.
    if (entry.kind == "enter" || entry.kind == "exit") continue;
    e.push_back(entry);
    kinds.push_back(entry.kind);
  }
  // The first moved frame gives both begin and drag, so three moves make one begin and three
  // drags.
  ASSERT_EQ(kinds, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
  // Begin reports the frame that crossed the threshold (400 + 20), not the press position.
  EXPECT_EQ(e[1].position, Vector2(200, 420));
  EXPECT_EQ(e[1].delta, Vector2(0, 20));
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(e[static_cast<std::size_t>(i)].delta, Vector2(0, 20)) << i;
  EXPECT_EQ(e[4].position, Vector2(200, 460));
  EXPECT_EQ(e[6].position, Vector2(200, 460));
}

TEST_F(DragAndHoverTest, SmallMovesAddUpToTheThresholdBeforeTheDragBegins) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& recorder = MakeBox("Slot", canvas, {200, 400}, {200, 200}).AddComponent<PointerRecorder>();
  events->pixelDragThreshold = 10;

  input->Drag({200, 400}, {216, 400}, 4);  // 4 pixels a frame: 4, 8, 12, 16

  std::vector<Vector2> dragged;
  for (const auto& entry : recorder.entries) {
    if (entry.kind == "begin" || entry.kind == "drag") dragged.push_back(entry.position);
  }
  // Distance is measured from the press: 4 and 8 stay under 10, 12 passes it. Begin and the first
  // drag therefore share x 212, and the last frame adds 216.
  EXPECT_EQ(dragged, (std::vector<Vector2>{{212, 400}, {212, 400}, {216, 400}}));
  EXPECT_EQ(recorder.count("click"), 0);
}

TEST_F(DragAndHoverTest, EnterAndExitFollowTheHierarchyUnderTheMouse) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeBox("Panel", canvas, {200, 400}, {400, 400});
  auto& panelLog = panel.AddComponent<PointerRecorder>();
  Image& panelImage = *panel.GetComponent<Image>();
  // Child positions count from the parent's lower-left corner. The panel starts at screen (0,
  // 200), so A is centred on (100, 400) and B on (300, 400).
  auto& a = MakeBox("A", panelImage, {100, 200}, {100, 100}).AddComponent<PointerRecorder>();
  auto& b = MakeBox("B", panelImage, {300, 200}, {100, 100}).AddComponent<PointerRecorder>();

  input->MouseMove({100, 400});  // over A, inside the panel
  Step();
  input->MouseMove({300, 400});  // to B: the panel stays entered
  Step();
  input->MouseMove({200, 700});  // off everything
  Step();

  EXPECT_EQ(a.kinds(), (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(b.kinds(), (std::vector<std::string>{"enter", "exit"}));
  // Going from one child to the other must not add an exit and a second enter here.
  EXPECT_EQ(panelLog.kinds(), (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(DragAndHoverTest, PointerOverUiIsKnownPerPointerId) {
  Canvas& canvas = MakeCanvas("Canvas");
  MakeBox("Panel", canvas, {200, 200}, {400, 400});

  input->TouchBegin(0, {200, 100});  // over the panel
  input->TouchBegin(1, {200, 700});  // over nothing
  Step();
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  EXPECT_FALSE(events->IsPointerOverGameObject(1));
  EXPECT_FALSE(events->IsPointerOverGameObject(2));  // no such finger

  input->TouchEnd(0, {200, 100});
  input->TouchEnd(1, {200, 700});
  Step();
  EXPECT_FALSE(events->IsPointerOverGameObject(0));  // a lifted finger is over nothing
}

}  // namespace
}  // namespace platform::ui
