/*
 * Checks how canvases become draw commands and how a window turns commands into pixels. Tests of
 * the first half build objects with MakeCanvas and Add, then call Collect, which runs a frame and
 * gathers the commands. Tests of the second half write commands by hand, draw them in an offscreen
 * window and probe the captured picture; the turned picture and the label go the whole way. Screen
 * rectangles count y upwards from the bottom while picture rows count downwards from the top, so
 * every expected row is flipped and scaled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/game_object.h"
#include "platform/render/fonts.h"
#include "platform/render/sprites.h"
#include "platform/testing/engine_fixture.h"

namespace platform::desktop {
namespace {

// Many expected numbers below are worked out from this 400 x 800 screen, such as a row of 800 - y,
// and have to change with it.
constexpr int WIDTH = 400;
constexpr int HEIGHT = 800;

// Stands in for a saturation effect: one value in set 0's x on every vertex, the colour halved.
class WriteSetZero : public ui::BaseMeshEffect {
 public:
  // The test expects this number back as the command's saturation.
  float value = 0.25f;
  void ModifyMesh(ui::VertexHelper& vh) override {
    ui::UIVertex vertex;
    // Each vertex is copied out, changed and written back; without SetUIVertex the change would
    // stay in the local copy.
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      vh.PopulateUIVertex(vertex, i);
      vertex.uv0.x = value;
      // Alpha is halved along with the colour. White's 255 becomes 127.5 and is expected as 128,
      // which is where the 128/255 in the test comes from.
      vertex.color = Color(vertex.color) * Color(0.5f, 0.5f, 0.5f, 0.5f);
      vh.SetUIVertex(vertex, i);
    }
  }
};

// A graphic that fills its own triangles: one triangle over its rectangle.
class TriangleGraphic : public ui::Graphic {
 public:
  bool drawsMesh() const override { return true; }
  // Comes out as the sprite of the mesh command.
  std::string mainTexture() const override { return "coin"; }

 protected:
  void OnPopulateMesh(ui::VertexHelper& vh) override {
    // Emptied first so that the indices 0, 1 and 2 below mean the three vertices added here.
    vh.Clear();
    Rect r = rectTransform().rect();
    // Positions are in the graphic's own space. Each corner has a different colour and texture
    // coordinate, so a mixed-up vertex shows in the test.
    vh.AddVert({r.xMin(), r.yMin(), 0}, Color32(255, 0, 0, 255), {0, 0, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, Color32(0, 255, 0, 255), {1, 0, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, Color32(0, 0, 255, 255), {0, 1, 0, 0});
    vh.AddTriangle(0, 1, 2);
  }
};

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

  // With anchors and pivot all at the lower left corner, the anchored position is that corner and
  // the size delta is the full size. The rectangle passed in is therefore the one expected on the
  // screen: {10, 20, 30, 40} comes back as Rect(10, 20, 30, 40).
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

  // A frame runs before the commands are gathered, so changes made since the last call are in
  // them. Tests call it again after changing something.
  std::vector<render::DrawCommand> Collect() {
    Step();
    std::vector<render::DrawCommand> out;
    CollectCanvasDraws(out);
    return out;
  }
};

TEST_F(CanvasDrawsTest, CanvasesDrawBySortingOrderThenHierarchyWithScreenRectangles) {
  // Created first but sorted last, so the order in which the canvases were made cannot explain the
  // result.
  ui::Canvas& top = MakeCanvas("Top", 5);
  ui::Canvas& bottom = MakeCanvas("Bottom", 0);
  Add<ui::Image>("TopImage", top, {10, 20, 30, 40}).set_sprite("coin");
  Add<ui::Image>("First", bottom, {0, 0, 400, 800}).set_color(Color::red());
  auto& label = Add<ui::Text>("Second", bottom, {0, 700, 400, 100});
  label.set_text("Hi");
  label.set_color(Color::blue());

  auto draws = Collect();
  // Asserted rather than expected, because the lines below index into the list.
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
  // The label covers y 700 to 800, so its top is 800.
  EXPECT_FLOAT_EQ(draws[1].runs[0].position.y, 800) << "top-left aligned at the rectangle's top";
}

TEST_F(CanvasDrawsTest, HiddenAndPartlyFilledImagesAndTypedLabels) {
  ui::Canvas& canvas = MakeCanvas("Canvas", 0);
  // Fully transparent, so it must give no command at all; the list then starts with the filled
  // image.
  Add<ui::Image>("Invisible", canvas, {0, 0, 10, 10}).set_color(Color::clear());
  auto& fill = Add<ui::Image>("Fill", canvas, {100, 0, 200, 10});
  fill.set_type(ui::ImageType::Filled);
  fill.set_fillMethod(ui::FillMethod::Horizontal);
  // A quarter of 200 leaves a rectangle 50 wide that keeps its left edge at 100.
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

TEST_F(CanvasDrawsTest, MeshEffectsGiveTheImageItsMeshColourAndSaturation) {
  ui::Canvas& canvas = MakeCanvas("Canvas", 0);
  Add<ui::Image>("Plain", canvas, {0, 0, 10, 10}).set_color(Color::red());
  auto& greyed = Add<ui::Image>("Greyed", canvas, {20, 0, 10, 10});
  // The renderer's colour is kept apart from the mesh colour and multiplied in afterwards: the
  // alpha is 128/255 * 0.5, about 0.25.
  greyed.SetRendererColor(Color(1, 1, 1, 0.5f));
  greyed.gameObject().AddComponent<WriteSetZero>();
  // A shadow is two blocks, not an outline; its texture coordinates still vary.
  Add<ui::Image>("Shadowed", canvas, {40, 0, 10, 10}).gameObject().AddComponent<ui::Shadow>();

  auto draws = Collect();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_FLOAT_EQ(draws[0].saturation, 1) << "a plain quad's set 0 is its texture coordinate";
  EXPECT_FALSE(draws[0].outline);
  EXPECT_EQ(draws[0].color, Color::red());
  // The effect writes the same 0.25 to every vertex. The plain and the shadowed image have texture
  // coordinates that differ from vertex to vertex, and both come out at full saturation.
  EXPECT_FLOAT_EQ(draws[1].saturation, 0.25f);
  EXPECT_NEAR(draws[1].color.r, 128.0f / 255, 1e-6) << "the mesh colour, not the graphic's";
  EXPECT_NEAR(draws[1].color.a, 128.0f / 255 * 0.5f, 1e-6) << "times the renderer's alpha";
  EXPECT_FLOAT_EQ(draws[2].saturation, 1);
  EXPECT_FALSE(draws[2].outline);

  // The effect is switched off, not removed, and the command must follow at the next frame without
  // further calls.
  greyed.gameObject().GetComponent<WriteSetZero>()->set_enabled(false);
  draws = Collect();
  EXPECT_FLOAT_EQ(draws[1].saturation, 1) << "switching the effect off rebuilds the plain picture";
}

TEST_F(CanvasDrawsTest, MeshGraphicsDrawTheirTrianglesInScreenPixels) {
  ui::Canvas& canvas = MakeCanvas("Canvas", 0);
  auto& triangle = Add<TriangleGraphic>("Triangle", canvas, {10, 20, 100, 50});
  triangle.SetRendererColor(Color(1, 1, 1, 0.5f));

  auto draws = Collect();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, render::DrawCommand::Kind::Mesh);
  EXPECT_EQ(draws[0].sprite, "coin");
  ASSERT_TRUE(draws[0].mesh);
  const render::DrawMesh& mesh = *draws[0].mesh;
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2}));
  // The graphic's corner (100, 0) moved by its position (10, 20); the third vertex is (0, 50)
  // moved the same way.
  EXPECT_EQ(mesh.vertices[1].position, Vector2(110, 20));
  EXPECT_EQ(mesh.vertices[2].position, Vector2(10, 70));
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(0, 1));
  // The vertex's green, with the renderer's alpha of 0.5 multiplied in.
  EXPECT_EQ(mesh.vertices[1].color, Color(0, 1, 0, 0.5f));
}

TEST_F(CanvasDrawsTest, OffscreenPictureShowsTheCommandsAtScale) {
  // Bottom half red, a blue plain square at the top left; scale 0.5 gives a 200 × 400 picture.
  render::DrawCommand red;
  // Screen y 0 to 400 at half scale fills picture rows 200 to 399.
  red.rect = {0, 0, 400, 400};
  red.color = Color::red();
  render::DrawCommand blue;
  // Reaches up to y 800, so it fills rows and columns 0 to 49 of the picture.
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
  // Pixel (100, 300) is screen point (200, 200) in the red half, and (25, 25) is (50, 750) in the
  // blue square. Pixel (150, 100) is (300, 600), which neither covers, so the window's background
  // shows.
  const Probe probes[] = {{100, 300, {255, 0, 0}}, {25, 25, {0, 0, 255}}, {150, 100, {31, 33, 41}}};
  for (const Probe& p : probes) {
    const std::uint8_t* pixel = picture.at(p.x, p.y);
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), p.rgb) << p.x << "," << p.y;
  }
}

TEST_F(CanvasDrawsTest, OffscreenPictureDrawsOutlinesGreyAndMeshes) {
  // At scale 1 a screen point (x, y) is the window pixel (x, 800 - y).
  render::DrawCommand outlined;
  outlined.rect = {100, 100, 50, 50};
  outlined.color = Color::blue();
  auto outline = std::make_shared<render::DrawOutline>();
  outline->color = Color::red();
  // Eight copies shifted by 4 widen the box from 100..150 to 96..154 on both axes. Column 98 is
  // therefore outline and column 90 is not.
  outline->offsets = {{{4, 4}, {4, -4}, {-4, 4}, {-4, -4}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}}};
  outlined.outline = outline;
  render::DrawCommand grey;
  grey.rect = {300, 100, 20, 20};
  grey.color = Color::red();
  // Red without saturation turns into a grey of 0.299 * 255, about 76. At 0.5 each channel lies
  // half way: (255 + 76) / 2 is about 166 for red, and 76 / 2 is 38 for the others.
  grey.saturation = 0;
  render::DrawCommand half = grey;
  half.rect = {300, 200, 20, 20};
  half.saturation = 0.5f;
  render::DrawCommand mesh;
  mesh.kind = render::DrawCommand::Kind::Mesh;
  auto triangle = std::make_shared<render::DrawMesh>();
  // A right angle at (0, 300) with sides of 200. Pixel (20, 480) is screen point (20, 320), near
  // that corner and inside; (190, 310) is (190, 490), beyond the slanted side.
  for (Vector2 at : {Vector2(0, 300), Vector2(200, 300), Vector2(0, 500)})
    triangle->vertices.push_back({at, Color::green(), {}});
  triangle->indices = {0, 1, 2};
  mesh.mesh = triangle;
  // The same triangle with a texture that has no picture: its placeholder tint times the vertex colour.
  render::DrawCommand textured = mesh;
  textured.sprite = "particle_spark";
  // A deep copy, because both commands point to the same mesh so far; moving the vertices in place
  // would move the plain green triangle too.
  auto moved = std::make_shared<render::DrawMesh>(*triangle);
  for (render::DrawVertex& vertex : moved->vertices) {
    vertex.position.x += 200;
    vertex.color = Color(1, 0.5f, 1, 1);
  }
  textured.mesh = moved;
  // Worked out from the sprite's placeholder colour rather than written as numbers, so the probe
  // follows that colour if it changes.
  const Color tint = render::Sprites::PlaceholderColor("particle_spark") * Color(1, 0.5f, 1, 1);
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  DesktopWindow window({.scale = 1, .offscreen = true});
  window.Draw({outlined, grey, half, mesh, textured});
  RgbaImage picture = window.Capture();
  struct Probe {
    const char* what;
    int x, y;
    std::array<int, 3> rgb;
  };
  const Probe probes[] = {
      {"the picture on top of its outline", 125, 675, {0, 0, 255}},
      {"the outline left of it", 98, 675, {255, 0, 0}},
      {"the outline above and right of it", 152, 648, {255, 0, 0}},
      {"nothing beyond the outline", 90, 675, {31, 33, 41}},
      {"red at saturation 0 is its grey", 310, 690, {76, 76, 76}},
      {"half way to its grey", 310, 590, {166, 38, 38}},
      {"inside the mesh triangle", 20, 480, {0, 255, 0}},
      {"outside it", 190, 310, {31, 33, 41}},
      {"a textured mesh without its picture", 220, 480, {byte(tint.r), byte(tint.g), byte(tint.b)}},
  };
  for (const Probe& p : probes) {
    const std::uint8_t* pixel = picture.at(p.x, p.y);
    // One step of tolerance per channel allows for rounding when colours become bytes.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], p.rgb[static_cast<std::size_t>(c)], 1) << p.what;
  }
}

TEST_F(CanvasDrawsTest, ImagePicturesFillTheirRectangleAndGlyphPicturesStaySquare) {
  // A wide band: the board's background image stretches over all of it; an item's glyph stays a
  // centred square.
  render::DrawCommand image;
  image.sprite = "board_bg_main";
  image.rect = {0, 500, 400, 100};
  render::DrawCommand glyph;
  glyph.sprite = "wood_0";
  glyph.rect = {0, 100, 400, 100};
  DesktopWindow window({.scale = 1, .offscreen = true});
  window.Draw({image, glyph});
  RgbaImage picture = window.Capture();
  const auto isBackdrop = [&](int x, int y) {
    const std::uint8_t* pixel = picture.at(x, y);
    return pixel[0] == 31 && pixel[1] == 33 && pixel[2] == 41;
  };
  // The band from y 500 to 600 is rows 200 to 299, so row 250 runs through its middle; x 10 and
  // 390 lie near its ends.
  for (int x : {10, 100, 390}) EXPECT_FALSE(isBackdrop(x, 250)) << "the image at x " << x;
  // Row 650 is the middle of the glyph's band. A centred square of 100 covers x 150 to 250 only,
  // so the background must show at 10 and 390.
  for (int x : {10, 390}) EXPECT_TRUE(isBackdrop(x, 650)) << "beside the glyph at x " << x;
}

TEST_F(CanvasDrawsTest, TurnedPicturesKeepTheirSizeAndTurnInTheWindow) {
  // A 200 x 20 picture in a parent turned a quarter counter-clockwise: the command keeps the unturned
  // rectangle about the same centre with the turn, and the window draws it upright.
  ui::Canvas& canvas = MakeCanvas("Canvas", 0);
  GameObject& pivot = ui::CreateUiObject("Pivot", &canvas.transform());
  pivot.transform().set_localRotation(Quaternion::Euler(0, 0, 90));
  GameObject& object = ui::CreateUiObject("Bar", &pivot.transform());
  // No anchors or position are set, and the checks expect the bar about the middle of the screen,
  // at (200, 400).
  ui::RectOf(object).set_sizeDelta({200, 20});
  object.AddComponent<ui::Image>().set_sprite("board_bg_main");
  std::vector<render::DrawCommand> commands = Collect();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_NEAR(commands[0].rotation, 90, 1e-3);
  EXPECT_NEAR(commands[0].rect.width, 200, 1e-3);
  EXPECT_NEAR(commands[0].rect.height, 20, 1e-3);
  EXPECT_NEAR(commands[0].rect.center().x, WIDTH / 2.0f, 1e-3);
  EXPECT_NEAR(commands[0].rect.center().y, HEIGHT / 2.0f, 1e-3);

  DesktopWindow window({.scale = 1, .offscreen = true});
  window.Draw(commands);
  RgbaImage picture = window.Capture();
  const auto isBackdrop = [&](int x, int y) {
    const std::uint8_t* pixel = picture.at(x, y);
    return pixel[0] == 31 && pixel[1] == 33 && pixel[2] == 41;
  };
  // Upright, the bar reaches 100 up and down but only 10 to each side. A point 80 above the centre
  // is inside and one 80 to the right is outside; had the bar not been turned, both checks would
  // fail.
  EXPECT_FALSE(isBackdrop(WIDTH / 2, HEIGHT / 2 - 80)) << "above the centre";
  EXPECT_TRUE(isBackdrop(WIDTH / 2 + 80, HEIGHT / 2)) << "right of the centre";
}

// Where pixels of one colour lie in a picture, in its pixels (row 0 at the top).
struct Ink {
  // The start values are reversed limits, so the first pixel added sets all four edges. Columns
  // start at 0, so right stays -1 exactly as long as nothing was added.
  int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
  bool found() const { return right >= 0; }
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// A title with its smaller level note, as the board's panel writes them: while a window is open the
// label lays its runs out in the window's fonts, so the title ends before the note begins, both stand
// on one baseline inside the label, and the measured width is the drawn one. Closed, the label
// measures by the fixed metric again.
TEST_F(CanvasDrawsTest, ALabelsRunsStandWhereTheWindowDrawsThemOnOneBaseline) {
  if (!render::Fonts::Find("")) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed";
  const Rect box{20, 500, 360, 200};
  const float s = DEFAULT_SCALE;
  // Declared outside the block because the label belongs to the engine and outlives the window; it
  // is measured again after the window closes.
  ui::Text* label = nullptr;
  {
    // Opened first: labels measure in its fonts while it is open.
    DesktopWindow window({.scale = s, .offscreen = true});
    ui::Canvas& canvas = MakeCanvas("Canvas", 0);
    label = &Add<ui::Text>("Label", canvas, box);
    label->set_fontSize(40);
    // The title is drawn at 150% of 40, which is 60, and the note at 40, so the two runs share a
    // baseline only if they are aligned by it and not by their tops.
    label->set_text("<size=150%><color=#FF0000>Hatchet</color></size> <color=#0000FF>Lv. 1</color>");
    window.Draw(Collect());
    const RgbaImage picture = window.Capture();
    Ink red, blue;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* p = picture.at(x, y);
        // The limits leave out blended edge pixels and the dark background, so each box holds only
        // clearly red or clearly blue pixels.
        if (p[0] > 140 && p[1] < 90 && p[2] < 90) red.Add(x, y);
        if (p[2] > 140 && p[0] < 90 && p[1] < 90) blue.Add(x, y);
      }
    }
    ASSERT_TRUE(red.found());
    ASSERT_TRUE(blue.found());
    EXPECT_LT(red.right, blue.left) << "the title ends before its note";
    // No letter of either run reaches below the baseline, so the lowest coloured row of each
    // stands on it.
    EXPECT_NEAR(red.bottom, blue.bottom, 1) << "one baseline";
    EXPECT_GE(red.left, std::floor(box.x * s));
    // The box ends at y 700, which is 100 below the top of the screen. That distance is scaled and
    // rounded down, since a pixel may be partly covered.
    EXPECT_GE(std::min(red.top, blue.top), std::floor((HEIGHT - box.yMax()) * s)) << "nothing over the top";
    ASSERT_EQ(label->textInfo().lineCount(), 1);
    // The + 1 takes the right edge of the last blue pixel, and dividing by the scale goes back to
    // screen units.
    const float drawnRight = static_cast<float>(blue.right + 1) / s;
    // A difference of up to three picture pixels is allowed between the drawn and the measured
    // end.
    EXPECT_NEAR(drawnRight, box.x + label->textInfo().width, 3 / s) << "measured as drawn";
  }
  // Seven letters of the title at size 60 and six characters at size 40, the space before the note
  // included: 420 + 240 = 660 times the fixed advance.
  const float fixed = ui::RichText::ADVANCE_PER_SIZE * (60 * 7 + 40 * 6);
  EXPECT_FLOAT_EQ(label->preferredWidth(), fixed);
}

}  // namespace
}  // namespace platform::desktop
