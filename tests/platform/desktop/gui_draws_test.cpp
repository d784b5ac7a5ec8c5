// The window's platform-overlay pass: what the immediate GUI declared in a frame is drawn after every
// canvas, the topmost one included, counted from the top of the screen, and leaves the next frame that
// declares nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/canvas/canvas.h"
#include "platform/canvas/gui.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/gui_draws.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/gui_sim.h"

namespace platform::desktop {
namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 800;

class GuiDrawsTest : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = WIDTH;
    options.device.screenHeight = HEIGHT;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    sources_ = AddScreenDrawSources();
  }
  void TearDown() override {
    RemoveScreenDrawSources(sources_);
    EngineFixture::TearDown();
  }

  // A full-screen red picture on the highest canvas there is (the video overlay's order).
  void AddTopCanvas() {
    GameObject& root = ui::CreateUiObject("TopCanvas");
    root.AddComponent<ui::Canvas>().sortingOrder = 32767;
    GameObject& object = ui::CreateUiObject("RedScreen", &root.transform());
    ui::RectTransform& t = ui::RectOf(object);
    t.set_anchorMin({0, 0});
    t.set_anchorMax({0, 0});
    t.set_pivot({0, 0});
    t.set_sizeDelta({WIDTH, HEIGHT});
    object.AddComponent<ui::Image>().set_color(Color::red());
  }

  // The frame's list once the GUI declared its calls (the render stage runs after the game's updates).
  const std::vector<render::DrawCommand>& Draws() {
    render::FrameDrawList::Rebuild();
    return render::FrameDrawList::commands();
  }

  platform::testing::GuiSim gui_;
  ScreenDrawSources sources_;
};

TEST_F(GuiDrawsTest, BoxesLabelsAndButtonsDrawAboveTheTopCanvasCountedFromTheTop) {
  AddTopCanvas();
  Step();
  ui::Gui::Box({0, 0, WIDTH, 100}, Color(0, 0, 1, 1));
  ui::Gui::Label({0, 0, WIDTH, 100}, "Mock ads", 30);
  EXPECT_FALSE(ui::Gui::Button({40, 300, 320, 80}, "Report completed", 24));

  const auto& draws = Draws();
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[0].name, "RedScreen");
  const render::DrawCommand& box = draws[1];
  EXPECT_EQ(box.color, Color(0, 0, 1, 1));
  EXPECT_EQ(box.rect, Rect(0, HEIGHT - 100, WIDTH, 100)) << "a box at the GUI's top is at the screen's top";
  const render::DrawCommand& label = draws[2];
  ASSERT_EQ(label.kind, render::DrawCommand::Kind::Text);
  ASSERT_EQ(label.runs.size(), 1u);
  EXPECT_EQ(label.runs[0].text, "Mock ads");
  EXPECT_FLOAT_EQ(label.runs[0].size, 30);
  EXPECT_FLOAT_EQ(label.runs[0].position.x, (WIDTH - 8 * 15) / 2.0f) << "centred across";
  EXPECT_FLOAT_EQ(label.runs[0].position.y, HEIGHT - 50 + 18) << "centred down: half of a 36-pixel line";
  EXPECT_EQ(draws[3].sprite, "ui_button");
  EXPECT_EQ(draws[3].rect, Rect(40, HEIGHT - 380, 320, 80));
  ASSERT_EQ(draws[4].runs.size(), 1u);
  EXPECT_EQ(draws[4].runs[0].text, "Report completed");

  const auto picture = [&] {
    DesktopWindow window({.scale = 0.5f, .offscreen = true});
    window.Draw(draws);
    return window.Capture();
  }();
  const auto file = std::filesystem::temp_directory_path() / "gui_overlay.png";
  EXPECT_TRUE(WritePng(file, picture)) << file;
  const std::uint8_t* top = picture.at(5, 5);  // the blue box, the window's top row first
  EXPECT_GT(top[2], 200);
  EXPECT_LT(top[0], 50) << "the box covers the red canvas";
  const std::uint8_t* below = picture.at(5, 100);  // under the box, left of the button
  EXPECT_GT(below[0], 200);

  Step();
  ASSERT_EQ(Draws().size(), 1u) << "a frame without GUI calls draws the canvas alone";
  EXPECT_EQ(Draws()[0].name, "RedScreen");
}

TEST_F(GuiDrawsTest, EmptyAndInvisibleCallsDrawNothing) {
  Step();
  ui::Gui::Box({0, 0, 100, 100}, Color(0, 0, 0, 0));
  ui::Gui::Box({0, 0, 0, 100}, Color(0, 0, 0, 1));
  ui::Gui::Label({0, 0, 100, 100}, "");
  EXPECT_TRUE(Draws().empty());
  ui::Gui::Label({0, 0, 100, 40}, "Hi");
  ASSERT_EQ(Draws().size(), 1u) << "a later call in the same frame is drawn";
  EXPECT_FLOAT_EQ(Draws()[0].runs[0].size, 20) << "a label without a size fills half its height";
}

}  // namespace
}  // namespace platform::desktop
