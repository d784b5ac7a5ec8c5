// Every sprite of the game's table, drawn offscreen in a grid from the colour emoji font: each cell must
// hold a picture's many colours, not the flat placeholder tile. The sheet is written to
// sprite_sheet.png in the working folder for people to look at.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"
#include "platform/engine/content_root.h"
#include "platform/render/fonts.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_look.h"
#include "platform/testing/engine_fixture.h"

namespace platform::desktop {
namespace {

// The sheet has 8 * 20 = 160 cells and measures 800 x 2000 pixels; the inset leaves each drawing
// 88 x 88 pixels of its cell.
constexpr int CELL = 100;
constexpr int INSET = 6;
constexpr int COLUMNS = 8;
constexpr int ROWS = 20;

using Rgb = std::array<int, 3>;

Rgb RgbAt(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2]};
}

Rgb Bytes(Color c) {
  // Rounds to the nearest byte, so 0.5 becomes 128 and not 127. Alpha is dropped, so the result
  // describes a colour drawn opaque.
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

bool Near(Rgb a, Rgb b, int tolerance = 6) {
  for (int i = 0; i < 3; ++i) {
    // The channels are compared one by one, and a difference equal to the tolerance still counts
    // as near.
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

class SpritePicturesTest : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    // The screen has the sheet's size, so at window scale 1 a picture pixel is a screen unit and
    // the probes can be computed from CELL and INSET.
    options.device.screenWidth = COLUMNS * CELL;
    options.device.screenHeight = ROWS * CELL;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    // The path comes before the resets, so that what the sprites and the look load afterwards is
    // read from the source tree's content.
    ContentRoot::SetPath(platform::testing::SourceDir() / "content");
    render::Sprites::Reset();
    render::UiLook::Reset();
  }
  void TearDown() override {
    // Done here and not in the test that sets it, so that a failed ASSERT there cannot leave the
    // variable to later tests.
    unsetenv(render::EMOJI_FONT_VARIABLE);
    ContentRoot::SetPath({});
    render::Sprites::Reset();
    render::UiLook::Reset();
    EngineFixture::TearDown();
  }

  // Screen rectangle of cell `index`, counted from the top left.
  static Rect CellRect(std::size_t index) {
    // Rects count y from the bottom of the screen while pictures count rows from the top, hence
    // the flipped row. Index 9 is column 1, row 1: x is 106, y is (20 - 1 - 1) * 100 + 6 = 1806,
    // and the cell shows at picture rows 106 to 193.
    int column = static_cast<int>(index) % COLUMNS, row = static_cast<int>(index) / COLUMNS;
    return Rect(static_cast<float>(column * CELL + INSET),
                static_cast<float>((ROWS - 1 - row) * CELL + INSET), CELL - 2 * INSET, CELL - 2 * INSET);
  }
  static render::DrawCommand Image(const std::string& sprite, Rect rect) {
    render::DrawCommand command;
    command.sprite = sprite;
    command.rect = rect;
    return command;
  }
};

TEST_F(SpritePicturesTest, EverySpriteOfTheTableIsDrawnAsItsPicture) {
  if (!render::Fonts::FindEmoji())
    GTEST_SKIP() << "the colour emoji font (fonts-noto-color-emoji) is not installed";
  std::vector<std::string> ids = render::Sprites::PictureIds();
  ASSERT_FALSE(ids.empty());
  // A 161st sprite would land below the screen, where there are no pixels to check; the table
  // outgrowing the sheet needs more ROWS.
  ASSERT_LE(ids.size(), static_cast<std::size_t>(COLUMNS * ROWS));
  std::vector<render::DrawCommand> sheet;
  for (std::size_t i = 0; i < ids.size(); ++i) sheet.push_back(Image(ids[i], CellRect(i)));

  DesktopWindow window({.scale = 1, .offscreen = true});
  ASSERT_TRUE(window.HasPictures());
  window.Draw(sheet);
  RgbaImage picture = window.Capture();
  EXPECT_TRUE(WritePng(std::filesystem::current_path() / "sprite_sheet.png", picture));

  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Picture coordinates, top row first, so the row is not flipped as in CellRect: index 9 starts
    // at (106, 106).
    int x0 = static_cast<int>(i) % COLUMNS * CELL + INSET, y0 = static_cast<int>(i) / COLUMNS * CELL + INSET;
    Rgb placeholder = Bytes(render::Sprites::PlaceholderColor(ids[i]));
    // Pixel (0, 0) lies in the margin of cell 0, which no sprite covers.
    Rgb background = RgbAt(picture, 0, 0);
    std::set<int> colours;
    int onTile = 0, drawn = 0, total = 0;
    for (int y = y0; y < y0 + CELL - 2 * INSET; ++y) {
      for (int x = x0; x < x0 + CELL - 2 * INSET; ++x) {
        Rgb rgb = RgbAt(picture, x, y);
        // The three bytes are packed into one int, so the set's size is the number of distinct
        // colours.
        colours.insert(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
        onTile += Near(rgb, placeholder, 2);
        drawn += !Near(rgb, background, 2);
        ++total;
      }
    }
    // A glyph is shaded in many colours and covers a good part of its cell; the tile is one flat colour.
    EXPECT_GE(colours.size(), 24u) << ids[i];
    // total is 88 * 88 = 7744: more than 968 pixels must differ from the background, and fewer
    // than 387 may match the tile.
    EXPECT_GT(drawn, total / 8) << ids[i];
    EXPECT_LT(onTile, total / 20) << ids[i] << " looks like its placeholder tile";
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(SpritePicturesTest, WithoutTheEmojiFontSpritesKeepTheirPlaceholderAndOneLineIsLogged) {
  setenv(render::EMOJI_FONT_VARIABLE, "/nonexistent/NotoColorEmoji.ttf", 1);
  DesktopWindow window({.scale = 1, .offscreen = true});
  // Two frames with three sprite commands in all, so the single error expected below shows that
  // the missing font is reported neither per sprite nor per frame.
  window.Draw({Image("wood_2", CellRect(0)), Image("coin_0", CellRect(1))});
  window.Draw({Image("wood_2", CellRect(0))});
  RgbaImage picture = window.Capture();
  EXPECT_FALSE(window.HasPictures());
  EXPECT_TRUE(
      Near(RgbAt(picture, CELL / 2, INSET + 4), Bytes(render::Sprites::PlaceholderColor("wood_2")), 1));
  auto errors = loggedErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(render::EMOJI_FONT_FILE), std::string::npos) << errors[0];
}

TEST_F(SpritePicturesTest, AnIdWithoutPictureKeepsItsPlaceholderBesidePictures) {
  if (!render::Fonts::FindEmoji())
    GTEST_SKIP() << "the colour emoji font (fonts-noto-color-emoji) is not installed";
  DesktopWindow window({.scale = 1, .offscreen = true});
  // Both sprites share a frame: the id without a picture must not turn its neighbour into a tile
  // as well.
  window.Draw({Image("no_such_sprite", CellRect(0)), Image("wood_2", CellRect(1))});
  RgbaImage picture = window.Capture();
  Rgb tile = Bytes(render::Sprites::PlaceholderColor("no_such_sprite"));
  EXPECT_TRUE(Near(RgbAt(picture, CELL / 2, INSET + 4), tile, 1));
  EXPECT_FALSE(
      Near(RgbAt(picture, CELL + CELL / 2, CELL / 2), Bytes(render::Sprites::PlaceholderColor("wood_2")), 2));
}

TEST_F(SpritePicturesTest, ShapesOfTheLookComeFromItsAsset) {
  const render::UiLook& look = render::UiLook::Current();
  // A UiLook built in code holds the defaults. Should the asset ever use the default panel colour,
  // this check fails although the file was read.
  ASSERT_NE(look.panelColor, render::UiLook().panelColor) << "content/configs/ui/ui_look.json was not read";
  // One shape per cell; probes at the centre of each, and below the panel where its shadow falls.
  const char* shapes[] = {"ui_panel",      "ui_button",    "ui_button_pressed", "ui_button_disabled",
                          "ui_slot_light", "ui_slot_dark", "ui_selection"};
  std::vector<render::DrawCommand> commands;
  for (std::size_t i = 0; i < std::size(shapes); ++i) commands.push_back(Image(shapes[i], CellRect(i)));
  DesktopWindow window({.scale = 1, .offscreen = true});
  window.Draw(commands);
  RgbaImage picture = window.Capture();
  // The seven shapes fit in the first row of eight cells, so only x depends on the cell: cell 3 is
  // probed at (350, 50).
  auto centre = [&](int cell) { return RgbAt(picture, cell * CELL + CELL / 2, CELL / 2); };
  Rgb background = RgbAt(picture, 0, 0);
  EXPECT_TRUE(Near(centre(0), Bytes(look.panelColor), 1));
  // The panel's rect ends at row 93 and the probe is at row 95, in the margin, so a colour other
  // than the background there comes from outside the panel.
  EXPECT_FALSE(Near(RgbAt(picture, CELL / 2, CELL - INSET + 1), background, 2))
      << "no shadow under the panel";
  EXPECT_TRUE(Near(centre(1), Bytes(look.buttonColor), 1));
  EXPECT_TRUE(Near(centre(2), Bytes(look.buttonPressedColor), 1));
  EXPECT_TRUE(Near(centre(3), Bytes(look.buttonDisabledColor), 1));
  // Row 92 is the last but one of the button's rect, where the edge colour shows instead of the
  // face.
  EXPECT_TRUE(Near(RgbAt(picture, CELL + CELL / 2, CELL - INSET - 2), Bytes(look.buttonEdgeColor), 1))
      << "a raised button sits on its lip";
  EXPECT_TRUE(Near(centre(4), Bytes(look.slotLightColor), 1));
  EXPECT_TRUE(Near(centre(5), Bytes(look.slotDarkColor), 1));
  EXPECT_TRUE(Near(centre(6), background, 1)) << "the selection is an outline";
  EXPECT_TRUE(Near(RgbAt(picture, 6 * CELL + CELL / 2, INSET + 1), Bytes(look.selectionColor), 1));
}

// Text over a picture gets an outline to stand out; text on an opaque panel laid over the picture (the
// board's info panel over the board's background) reads as on any panel, without one.
TEST_F(SpritePicturesTest, TextOverAPictureIsOutlinedUnlessAPanelLiesBetween) {
  if (!render::Fonts::FindEmoji())
    GTEST_SKIP() << "the colour emoji font (fonts-noto-color-emoji) is not installed";
  if (!render::Fonts::Find("")) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed";
  const render::UiLook& look = render::UiLook::Current();
  auto label = [](float x) {
    render::DrawCommand text;
    text.kind = render::DrawCommand::Kind::Text;
    render::DrawRun run;
    run.text = "88";
    run.size = 40;
    // y counts from the bottom, so the text is placed 30 pixels below the top of the screen, the
    // row where outlinePixels begins.
    run.position = {x, ROWS * CELL - 30.0f};
    text.runs.push_back(run);
    return text;
  };
  // The same label over a picture (cell 0), over the bare background (cell 1), and on a panel drawn over
  // a picture (cell 2); a see-through panel (cell 3) leaves the picture in view.
  render::DrawCommand panel = Image("ui_panel", CellRect(2));
  render::DrawCommand glass = Image("ui_panel", CellRect(3));
  glass.color.a = 0.5f;
  DesktopWindow window({.scale = 1, .offscreen = true});
  // Later commands cover earlier ones, so the order matters: pictures first, then the two panels,
  // then the labels. Cell 1 gets a label and nothing else.
  window.Draw({Image("button_settings", CellRect(0)), Image("button_settings", CellRect(2)),
               Image("button_settings", CellRect(3)), panel, glass, label(20), label(CELL + 20),
               label(2 * CELL + 20), label(3 * CELL + 20)});
  RgbaImage picture = window.Capture();
  auto outlinePixels = [&](int x0) {
    int count = 0;
    for (int y = 30; y < 70; ++y) {
      // Each near pixel adds 1. The zeros expected below hold only while the outline colour
      // differs by more than 8 in some channel from the text, the panel and the background.
      for (int x = x0; x < x0 + 60; ++x) count += Near(RgbAt(picture, x, y), Bytes(look.textOutlineColor), 8);
    }
    return count;
  };
  EXPECT_GT(outlinePixels(20), 20);
  EXPECT_EQ(outlinePixels(CELL + 20), 0);
  EXPECT_EQ(outlinePixels(2 * CELL + 20), 0) << "on the panel";
  EXPECT_GT(outlinePixels(3 * CELL + 20), 20) << "through the see-through panel";
}

TEST_F(SpritePicturesTest, AGreyedPictureIsItsGreyAndAnOutlinedOneSitsOnItsSilhouette) {
  if (!render::Fonts::FindEmoji())
    GTEST_SKIP() << "the colour emoji font (fonts-noto-color-emoji) is not installed";
  // The same picture plain (cell 0), at saturation 0 (cell 1) and outlined in magenta (cell 2).
  render::DrawCommand grey = Image("wood_2", CellRect(1));
  grey.saturation = 0;
  render::DrawCommand outlined = Image("wood_2", CellRect(2));
  auto outline = std::make_shared<render::DrawOutline>();
  outline->color = Color(1, 0, 1, 1);
  // Four corners and four sides, so the outline shows all round. The shift of 4 stays within the
  // inset of 6, which keeps the magenta out of the neighbouring cell.
  outline->offsets = {{{4, 4}, {4, -4}, {-4, 4}, {-4, -4}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}}};
  outlined.outline = outline;
  DesktopWindow window({.scale = 1, .offscreen = true});
  window.Draw({Image("wood_2", CellRect(0)), grey, outlined});
  RgbaImage picture = window.Capture();
  struct Counts {
    int coloured = 0, magenta = 0;
  };
  auto count = [&](int cell) {
    Counts counts;
    for (int y = 0; y < CELL; ++y) {
      for (int x = cell * CELL; x < (cell + 1) * CELL; ++x) {
        Rgb rgb = RgbAt(picture, x, y);
        // The gap between the strongest and the weakest channel is 0 for a pure grey. The whole
        // cell is scanned, margins included, so the count of 0 expected for cell 1 also needs a
        // background whose gap is at most 24.
        counts.coloured += std::max({rgb[0], rgb[1], rgb[2]}) - std::min({rgb[0], rgb[1], rgb[2]}) > 24;
        counts.magenta += Near(rgb, {255, 0, 255}, 4);
      }
    }
    return counts;
  };
  EXPECT_GT(count(0).coloured, 200);
  EXPECT_EQ(count(1).coloured, 0) << "nothing of the greyed picture keeps its colour";
  EXPECT_EQ(count(0).magenta, 0);
  EXPECT_GT(count(2).magenta, 100) << "the outline shows round the picture";
  // Both probes are at the same place in their cells, (250, 50) and (50, 50), and must match
  // exactly, without a tolerance.
  EXPECT_EQ(RgbAt(picture, 2 * CELL + CELL / 2, CELL / 2), RgbAt(picture, CELL / 2, CELL / 2))
      << "the picture is drawn over its outline";
}

}  // namespace
}  // namespace platform::desktop
