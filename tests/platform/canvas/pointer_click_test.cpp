/*
 * Taps, drags and mouse presses are simulated over buttons and recorders to pin down when a press
 * and release count as a click. A click can be lost to a cover that blocks raycasts, to movement
 * past the drag threshold, to a release elsewhere, to a non-interactable group or to a disabled
 * event system. Button::onClick shows whether a control acted, while PointerRecorder shows which
 * events reached an object, and some tests compare the two. Tap() and Drag() run their own frames;
 * mouse input sent by hand needs Step() after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;
using testing::PointerRecorder;

class PointerClickTest : public CanvasFixture {};

// The expected count is for the button; the cover is expected to get the tap whenever the button
// does not.
struct CoverCase {
  const char* name;
  bool coverBlocksRaycasts;
  int expectedClicks;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.name;
}

class ClickThroughCoverTest : public CanvasFixture, public ::testing::WithParamInterface<CoverCase> {};

// A full-screen image drawn over the button; its canvas group decides whether taps reach the button.
TEST_P(ClickThroughCoverTest, ReachesTheButtonOnlyWhenTheCoverLetsRaycastsThrough) {
  const CoverCase& c = GetParam();
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& buttonObject = MakeBox("Button", canvas, {200, 400}, {200, 100});
  Button& button = buttonObject.AddComponent<Button>();
  int clicks = 0;
  button.onClick += Delegate<void()>::FromLambda([&] { ++clicks; });
  // Made after the button under the same canvas, so it lies on top. It has a click handler of its
  // own and would take the tap if its group let raycasts hit it.
  GameObject& cover = MakeBox("Cover", canvas, {200, 400}, {400, 800});
  auto& coverRecorder = cover.AddComponent<PointerRecorder>();
  cover.AddComponent<CanvasGroup>().blocksRaycasts = c.coverBlocksRaycasts;

  input->Tap({210, 395});

  EXPECT_EQ(clicks, c.expectedClicks);
  // One tap makes one click in total: either the button's or the cover's, never both or neither.
  EXPECT_EQ(coverRecorder.count("click"), 1 - c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Covers, ClickThroughCoverTest,
                         ::testing::Values(CoverCase{"NotBlocking", false, 1},
                                           CoverCase{"Blocking", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click that switches input off at once (a lock taken in the handler) ends the tap cleanly, and the
// next tap after input is back clicks again.
TEST_F(PointerClickTest, AClickHandlerMaySwitchTheEventSystemOff) {
  Canvas& canvas = MakeCanvas("Canvas");
  Button& button = MakeBox("Button", canvas, {200, 400}, {200, 100}).AddComponent<Button>();
  int clicks = 0;
  button.onClick += Delegate<void()>::FromLambda([&] {
    ++clicks;
    // This runs while the event system is still delivering the click, so the rest of the tap has
    // to cope with the system going off halfway.
    events->set_enabled(false);
  });

  input->Tap({210, 395});
  EXPECT_EQ(clicks, 1);
  // The handler left the system off; without this line the second tap would not click.
  events->set_enabled(true);
  input->Tap({210, 395});
  EXPECT_EQ(clicks, 2);
  // The second click switched it off once more, so it is turned on again before the fixture is
  // torn down.
  events->set_enabled(true);
}

struct GestureCase {
  const char* name;
  int pointer;   // finger id, or -1 for the mouse
  float moveBy;  // pixels, in three frames
  bool expectDrag;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
  *os << c.name;
}

class ClickOrDragTest : public CanvasFixture, public ::testing::WithParamInterface<GestureCase> {};

// The drag threshold (10 pixels) decides between a click and a drag, for every kind of pointer.
TEST_P(ClickOrDragTest, MovementBelowTheThresholdClicksAndBeyondItDrags) {
  const GestureCase& c = GetParam();
  Canvas& canvas = MakeCanvas("Canvas");
  auto& target = MakeBox("Target", canvas, {200, 400}, {200, 200}).AddComponent<PointerRecorder>();

  const Vector2 from(200, 400);
  // With a threshold of 10, a move of 6 stays a click. A move of 14 in three frames reaches about
  // 4.7, 9.3 and 14, so the drag starts only in the last one.
  const Vector2 to(200 + c.moveBy, 400);
  if (c.pointer < 0) {
    input->MouseMove(from);
    input->MouseDown();
    // The press gets a frame of its own, so the moves that follow are measured from a pointer
    // already down.
    Step();
    for (int i = 1; i <= 3; ++i) {
      // At i = 3 the factor is 1, so the last move ends on the target point.
      input->MouseMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / 3));
      Step();
    }
    input->MouseUp();
    Step();
  } else {
    // For fingers the helper does the press, three moves and release that the mouse branch spells
    // out.
    input->Drag(from, to, 3, c.pointer);
  }

  EXPECT_EQ(target.count("down"), 1);
  EXPECT_EQ(target.count("up"), 1);
  // Click and drag exclude each other: a gesture that began a drag gives no click, though it is
  // released over the same object.
  EXPECT_EQ(target.count("click"), c.expectDrag ? 0 : 1);
  EXPECT_EQ(target.count("begin"), c.expectDrag ? 1 : 0);
  EXPECT_EQ(target.count("end"), c.expectDrag ? 1 : 0);
  for (const auto& entry : target.entries) {
    // Hover entries are left out of the id check; press, click and drag entries must carry the id
    // of the pointer that made them.
    if (entry.kind != "enter" && entry.kind != "exit") {
      EXPECT_EQ(entry.pointerId, c.pointer) << entry.kind;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gestures, ClickOrDragTest,
                         ::testing::Values(GestureCase{"FirstFingerStill", 0, 6, false},
                                           GestureCase{"FirstFingerMoved", 0, 14, true},
                                           GestureCase{"SecondFingerStill", 1, 6, false},
                                           GestureCase{"SecondFingerMoved", 1, 14, true},
                                           GestureCase{"MouseStill", MOUSE_LEFT_ID, 6, false},
                                           GestureCase{"MouseMoved", MOUSE_LEFT_ID, 14, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerClickTest, ReleasingOffThePressedObjectIsNoClick) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& left = MakeBox("Left", canvas, {100, 400}, {100, 100}).AddComponent<PointerRecorder>();
  auto& right = MakeBox("Right", canvas, {300, 400}, {100, 100}).AddComponent<PointerRecorder>();
  // The move is 200 pixels, so the default threshold of 10 would have turned it into a drag.
  events->pixelDragThreshold = 1000;  // moving away is not a drag here, only a release elsewhere

  input->Drag({100, 400}, {300, 400}, 2);

  // The release goes to the object that was pressed, even though the finger has left it. The
  // halfway point (200, 400) is over neither box.
  EXPECT_EQ(left.kinds(), (std::vector<std::string>{"enter", "down", "exit", "up"}));
  // Being under the finger at the release earns no down, up or click; the exit comes from the
  // finger being lifted.
  EXPECT_EQ(right.kinds(), (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PointerClickTest, ControlsUnderANonInteractableGroupGetPointersButDoNotAct) {
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeBox("Panel", canvas, {200, 400}, {400, 800});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.interactable = false;
  GameObject& buttonObject = MakeBox("Button", *panel.GetComponent<Image>(), {200, 400}, {100, 100});
  Button& button = buttonObject.AddComponent<Button>();
  // Sits on the same object as the button, so it proves that the click arrived there even when the
  // button ignores it.
  auto& recorder = buttonObject.AddComponent<PointerRecorder>();
  int clicks = 0;
  button.onClick += Delegate<void()>::FromLambda([&] { ++clicks; });

  input->Tap({200, 400});
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(recorder.count("click"), 1);
  EXPECT_EQ(clicks, 0);

  // Changing the group alone is enough; nothing on the button has to be touched.
  group.interactable = true;
  input->Tap({200, 400});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClickTest, SwitchingTheEventSystemOffStopsEveryReactionUntilItIsBack) {
  Canvas& canvas = MakeCanvas("Canvas");
  Button& button = MakeBox("Button", canvas, {200, 400}, {100, 100}).AddComponent<Button>();
  int clicks = 0;
  button.onClick += Delegate<void()>::FromLambda([&] { ++clicks; });

  events->set_enabled(false);
  // Code that asks for the current event system must expect null while it is disabled.
  EXPECT_EQ(EventSystem::current(), nullptr);
  input->Tap({200, 400});
  EXPECT_EQ(clicks, 0);

  events->set_enabled(true);
  input->Tap({200, 400});
  // The count is 1, not 2: the tap made while the system was off is lost and is not replayed
  // later.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::ui
