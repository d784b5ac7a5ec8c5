// The immediate GUI of development tools: a button is pressed by the primary mouse button going down
// inside it (the GUI counts from the top of the screen), or by a simulated click in tests; the calls of
// the frame are recorded and forgotten the next frame.

#include <gtest/gtest.h>

#include "platform/canvas/gui.h"
#include "platform/engine/device.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/gui_sim.h"
#include "platform/testing/input_sim.h"

namespace platform::testing {
namespace {

class ImmediateGui : public EngineFixture {
 protected:
  GuiSim gui_;
};

TEST_F(ImmediateGui, AButtonIsPressedByAMouseDownInsideItCountedFromTheTop) {
  InputSim input(engine());
  const float height = static_cast<float>(Screen::height());
  const Rect topLeft{0, 0, 100, 50};
  const struct {
    const char* name;
    Vector2 mouse;  // screen position, from the bottom
    bool pressed;
  } cases[] = {
      {"inside, near the top of the screen", {50, height - 25}, true},
      {"the same distance from the bottom", {50, 25}, false},
      {"right of it", {150, height - 25}, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    input.MouseMove(test.mouse);
    input.MouseDown();
    Step();
    EXPECT_EQ(ui::Gui::Button(topLeft, "Go", 12), test.pressed);
    input.MouseUp();
    Step();
    EXPECT_FALSE(ui::Gui::Button(topLeft, "Go", 12)) << "only the frame the button went down";
  }
}

TEST_F(ImmediateGui, ASimulatedClickPressesTheLabelledButtonOnceAndCallsLastOneFrame) {
  gui_.Click("Report failed");
  Step();
  EXPECT_FALSE(ui::Gui::Button({0, 0, 10, 10}, "Report completed", 12));
  EXPECT_TRUE(ui::Gui::Button({0, 20, 10, 10}, "Report failed", 12));
  EXPECT_FALSE(ui::Gui::Button({0, 20, 10, 10}, "Report failed", 12));
  ui::Gui::Box({0, 0, 5, 5}, Color{0, 0, 0, 1});
  ASSERT_EQ(gui_.Calls().size(), 4u);
  EXPECT_EQ(gui_.Calls()[1].text, "Report failed");
  EXPECT_EQ(gui_.Calls()[3].kind, ui::GuiCall::Kind::Box);
  Step();
  EXPECT_TRUE(gui_.Calls().empty());
}

}  // namespace
}  // namespace platform::testing
