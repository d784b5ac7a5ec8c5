/*
 * Checks what a sprite id yields without a picture, namely its nominal size, colour and label, and
 * which file a font name maps to. Sizes are read from a JSON file that the fixture writes below
 * its data directory, while colour and label are asked for by id with no content set up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/content_root.h"
#include "platform/render/fonts.h"
#include "platform/render/sprites.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

class SpriteSizesTest : public platform::testing::EngineFixture {
 protected:
  // The file is written and closed before the root points at it, and Reset comes last so that the
  // next lookup does not use sizes read earlier.
  void WriteSizes(const std::string& text) {
    std::filesystem::create_directories(dataDir() / "content" / "sprites");
    std::ofstream(dataDir() / "content" / SPRITE_SIZES_FILE) << text;
    ContentRoot::SetPath(dataDir() / "content");
    Sprites::Reset();
  }
  void TearDown() override {
    ContentRoot::SetPath({});
    Sprites::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(SpriteSizesTest, SizesComeFromTheContentFileElseTheDefault) {
  WriteSizes(R"({"coin": [64, 48], "broken": [1]})");
  EXPECT_EQ(Sprites::NominalSize("coin"), Vector2(64, 48));
  EXPECT_EQ(Sprites::NominalSize("unknown"), Vector2(DEFAULT_SPRITE_SIZE, DEFAULT_SPRITE_SIZE));
  EXPECT_EQ(Sprites::NominalSize("broken"), Vector2(DEFAULT_SPRITE_SIZE, DEFAULT_SPRITE_SIZE));
  // An id that is not listed gets the default quietly; the entry with one number instead of two is
  // the error.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("broken"), std::string::npos);
}

TEST_F(SpriteSizesTest, AMalformedFileIsLoggedAndEverySpriteGetsTheDefault) {
  WriteSizes("{not json");
  EXPECT_EQ(Sprites::NominalSize("coin"), Vector2(DEFAULT_SPRITE_SIZE, DEFAULT_SPRITE_SIZE));
  EXPECT_EQ(loggedErrors().size(), 1u);
}

TEST(SpritePlaceholderTest, ColourIsStablePerIdAndDiffersBetweenIds) {
  Color coin = Sprites::PlaceholderColor("coin");
  EXPECT_EQ(coin, Sprites::PlaceholderColor("coin"));
  EXPECT_NE(coin, Sprites::PlaceholderColor("gem"));
  for (const char* id : {"coin", "gem", "a", "", "ui/buttons/play"}) {
    Color c = Sprites::PlaceholderColor(id);
    // Never near white or black, so a white label stays readable and the tile stays visible.
    float brightest = std::max({c.r, c.g, c.b});
    EXPECT_GE(brightest, 0.5f) << id;
    EXPECT_LT(std::min({c.r, c.g, c.b}), 0.8f) << id;
    EXPECT_EQ(c.a, 1);
  }
}

TEST(SpritePlaceholderTest, LabelIsTheShortReadableTailOfTheId) {
  // The label drops the folder, the extension and an "icon_" prefix, turns underscores into spaces
  // and keeps ten characters: "merge_chain_wood" ends up as "merge chai". The prefix stays when
  // nothing would follow it, as in "icon_".
  const std::pair<const char*, const char*> cases[] = {
      {"coin", "coin"},
      {"ui/buttons/icon_play.png", "play"},
      {"merge_chain_wood", "merge chai"},
      {"icon_", "icon "},
      {"", ""},
  };
  for (auto [id, label] : cases) EXPECT_EQ(Sprites::PlaceholderLabel(id), label) << id;
}

// An unknown name falls back to the regular face, the same as an empty one.
TEST(FontsTest, NamesMapToTheDejaVuFiles) {
  EXPECT_EQ(Fonts::FileName(""), "DejaVuSans.ttf");
  EXPECT_EQ(Fonts::FileName("Bold"), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(Fonts::FileName("Mono"), "DejaVuSansMono.ttf");
  EXPECT_EQ(Fonts::FileName("NoSuchFont"), "DejaVuSans.ttf");
}

}  // namespace
}  // namespace platform::render
