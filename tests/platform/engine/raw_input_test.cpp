/*
 * Feeds simulated touches, mouse, keys and text to the engine and checks what Input reports frame
 * by frame. Events queued through InputSim show up at the next Step, and one-frame states such as
 * a press, a release or a scroll must be gone a step later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/input_sim.h"

namespace platform {
namespace {

using RawInputTest = testing::EngineFixture;

TEST_F(RawInputTest, TouchPhasesLastOneFrameEach) {
  testing::InputSim input(engine());
  input.TouchBegin(3, {100, 200});
  input.TouchEnd(3, {110, 200});  // same frame: the end waits so Began is seen
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The finger went from x 100 to 110 in the held-back end event, so the 10 units are reported
  // together with Ended.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 10);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // With no touches left, even index 0 is out of range.
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(RawInputTest, DragMovesTheFingerEvenlyAndHeldFingersAreStationary) {
  testing::InputSim input(engine());
  std::vector<TouchPhase> phases;
  std::vector<float> deltas;
  // Drag runs its frames itself, so the test samples each one from a hook in the input stage.
  // Frames without a touch are skipped and leave no entry.
  engine().AddStageHook(FrameStage::Input, [&] {
    if (Input::touchCount() == 0) return;
    phases.push_back(Input::GetTouch(0).phase);
    deltas.push_back(Input::GetTouch(0).deltaPosition.x);
  });
  input.Drag({0, 0}, {30, 0}, 3);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                             TouchPhase::Moved, TouchPhase::Ended}));
  // 30 units over 3 moves make 10 a frame; the Began and Ended frames add no movement.
  EXPECT_EQ(deltas, (std::vector<float>{0, 10, 10, 10, 0}));

  // The hook is still installed and goes on appending, so the drag's phases are removed first.
  phases.clear();
  input.TouchBegin(1, {5, 5});
  Step(2);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
}

TEST_F(RawInputTest, ButtonsKeysScrollAndTextHaveOneFrameEdges) {
  testing::InputSim input(engine());
  input.MouseMove({40, 60});
  input.MouseDown(0);
  input.KeyDown(KeyCode::LeftShift);
  input.Scroll({0, 2});
  input.Text("hi");
  Step();
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2);
  EXPECT_EQ(Input::inputString(), "hi");

  input.MouseUp(0);
  input.KeyUp(KeyCode::LeftShift);
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  // Scroll and text have no release event; they go back to empty by themselves in the next frame.
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0);
  EXPECT_EQ(Input::inputString(), "");

  Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
}

TEST_F(RawInputTest, BackButtonQuitsOnlyWhenItLeavesTheApp) {
  testing::InputSim input(engine());
  // The false case runs first, while nothing has asked to quit yet.
  for (bool leaves : {false, true}) {
    Input::backButtonLeavesApp = leaves;
    input.KeyDown(KeyCode::Escape);
    Step();
    input.KeyUp(KeyCode::Escape);
    Step();
    EXPECT_EQ(engine().IsQuitRequested(), leaves);
  }
}

}  // namespace
}  // namespace platform
