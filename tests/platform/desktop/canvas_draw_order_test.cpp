#include <gtest/gtest.h>

#include <array>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace platform::desktop {
namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 800;

class CanvasDrawsTest : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = WIDTH;
    options.device.screenHeight = HEIGHT;
  }

  ui::Canvas& MakeCanvas(const char* name, int sortingOrder) {
    GameObject& object = ui::CreateUiObject(name);
    auto& canvas = object.AddComponent<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  template <class G>
  G& Add(const char* name, ui::Canvas& canvas, Rect rect) {
    GameObject& object = ui::CreateUiObject(name, &canvas.transform());
    ui::RectTransform& t = ui::RectOf(object);
    t.set_anchorMin({0, 0});
    t.set_anchorMax({0, 0});
    t.set_pivot({0, 0});
    t.set_sizeDelta({rect.width, rect.height});
    t.set_anchoredPosition({rect.x, rect.y});
    return object.AddComponent<G>();
  }

  std::vector<render::DrawCommand> Collect() {
    Step();
    std::vector<render::DrawCommand> out;
    CollectCanvasDraws(out);
    return out;
  }
};

TEST_F(CanvasDrawsTest, CanvasesDrawBySortingOrderThenHierarchyWithScreenRectangles) {
  ui::Canvas& top = MakeCanvas("Top", 5);
  ui::Canvas& bottom = MakeCanvas("Bottom", 0);
  Add<ui::Image>("TopImage", top, {10, 20, 30, 40}).set_sprite("coin");
  Add<ui::Image>("First", bottom, {0, 0, 400, 800}).set_color(Color::red());
  auto& label = Add<ui::Text>("Second", bottom, {0, 700, 400, 100});
  label.set_text("Hi");
  label.set_color(Color::blue());

  auto draws = Collect();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].name, "First");
  EXPECT_EQ(draws[1].name, "Second");
  EXPECT_EQ(draws[2].name, "TopImage");
  EXPECT_EQ(draws[0].color, Color::red());
  EXPECT_EQ(draws[2].rect, Rect(10, 20, 30, 40));
  EXPECT_EQ(draws[2].sprite, "coin");
  EXPECT_EQ(draws[2].sortingOrder, 5);
  ASSERT_EQ(draws[1].kind, render::DrawCommand::Kind::Text);
  ASSERT_FALSE(draws[1].runs.empty());
  EXPECT_EQ(draws[1].runs[0].text, "Hi");
  EXPECT_EQ(draws[1].runs[0].color, Color::blue());
  EXPECT_FLOAT_EQ(draws[1].runs[0].position.y, 800) << "top-left aligned at the rectangle's top";
}

TEST_F(CanvasDrawsTest, HiddenAndPartlyFilledImagesAndTypedLabels) {
  ui::Canvas& canvas = MakeCanvas("Canvas", 0);
  Add<ui::Image>("Invisible", canvas, {0, 0, 10, 10}).set_color(Color::clear());
  auto& fill = Add<ui::Image>("Fill", canvas, {100, 0, 200, 10});
  fill.set_type(ui::ImageType::Filled);
  fill.set_fillMethod(ui::FillMethod::Horizontal);
  fill.set_fillAmount(0.25f);
  auto& typed = Add<ui::Text>("Typed", canvas, {0, 100, 400, 100});
  typed.set_text("Hello");
  typed.set_maxVisibleCharacters(2);

  auto draws = Collect();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].rect, Rect(100, 0, 50, 10));
  ASSERT_EQ(draws[1].runs.size(), 1u);
  EXPECT_EQ(draws[1].runs[0].text, "He");
}

TEST_F(CanvasDrawsTest, OffscreenPictureShowsTheCommandsAtScale) {
  // Bottom half red, a blue plain square at the top left; scale 0.5 gives a 200 × 400 picture.
  render::DrawCommand red;
  red.rect = {0, 0, 400, 400};
  red.color = Color::red();
  render::DrawCommand blue;
  blue.rect = {0, 700, 100, 100};
  blue.color = Color::blue();
  DesktopWindow window({.scale = 0.5f, .offscreen = true});
  window.Draw({red, blue});
  RgbaImage picture = window.Capture();
  ASSERT_EQ(picture.width, 200);
  ASSERT_EQ(picture.height, 400);
  struct Probe {
    int x, y;
    std::array<int, 3> rgb;
  };
  const Probe probes[] = {{100, 300, {255, 0, 0}}, {25, 25, {0, 0, 255}}, {150, 100, {31, 33, 41}}};
  for (const Probe& p : probes) {
    const std::uint8_t* pixel = picture.at(p.x, p.y);
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), p.rgb) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace platform::desktop
