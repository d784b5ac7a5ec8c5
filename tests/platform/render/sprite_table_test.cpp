/*
 * Tests how the sprite table is read from JSON and how single glyph strings are parsed. The
 * fixture writes a table and points the content root at it; lookups through Sprites then return a
 * picture or null, and the engine log shows what was rejected. A problem in one entry leaves its
 * neighbours usable, while a file that cannot be parsed yields no picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/content_root.h"
#include "platform/render/sprites.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

class SpriteTableTest : public platform::testing::EngineFixture {
 protected:
  // The option is taken from development_, so a derived fixture has to set that in its
  // constructor, before this runs.
  void Configure(EngineOptions& options) override { options.isDevelopmentBuild = development_; }
  // Files come first, then the root, then Reset, so that the next lookup reads the new table. A
  // test may call this repeatedly, as each call overwrites the last table. banner.png holds plain
  // text: the tests need it to exist, not to decode.
  void WriteTable(const std::string& text) {
    std::filesystem::create_directories(content() / "sprites" / "pictures");
    std::ofstream(content() / SPRITE_TABLE_FILE) << text;
    std::ofstream(content() / "sprites" / "pictures" / "banner.png") << "a picture";
    ContentRoot::SetPath(content());
    Sprites::Reset();
  }
  std::filesystem::path content() const { return dataDir() / "content"; }
  void TearDown() override {
    ContentRoot::SetPath({});
    Sprites::Reset();
    EngineFixture::TearDown();
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> warnings;
    for (const auto& entry : logs()) {
      if (entry.type == LogType::Warning) warnings.push_back(entry.message);
    }
    return warnings;
  }
  bool development_ = true;
};

TEST_F(SpriteTableTest, EveryFormOfAnEntryIsRead) {
  WriteTable(R"({
    "log": {"glyph": "🪵"},
    "log_hex": {"glyph": "U+1FAB5"},
    "pile": {"glyph": "🪙", "corner": "U+1FA99", "scale": 0.85, "badge": "2"},
    "grey": {"glyph": "🔒", "tint": "#8A8F99"},
    "banner": {"image": "pictures/banner.png"}
  })");
  // An assert, since the checks below dereference the looked-up pointers.
  ASSERT_NE(Sprites::Picture("log"), nullptr);
  EXPECT_EQ(Sprites::Picture("log")->glyph, U'\U0001FAB5');
  EXPECT_EQ(Sprites::Picture("log_hex")->glyph, U'\U0001FAB5');
  const SpritePicture& pile = *Sprites::Picture("pile");
  EXPECT_EQ(pile.corner, U'\U0001FA99');
  EXPECT_FLOAT_EQ(pile.scale, 0.85f);
  EXPECT_EQ(pile.badge, "2");
  EXPECT_EQ(Sprites::Picture("grey")->tint, *Color::FromHtml("#8A8F99"));
  EXPECT_EQ(Sprites::Picture("banner")->glyph, 0u);
  EXPECT_EQ(Sprites::Picture("banner")->image, content() / "sprites" / "pictures" / "banner.png");
  // The ids come back sorted, not in file order.
  EXPECT_EQ(Sprites::PictureIds(), (std::vector<std::string>{"banner", "grey", "log", "log_hex", "pile"}));
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(SpriteTableTest, AMalformedEntryIsLoggedWithFileIdAndFieldAndKeepsItsPlaceholder) {
  struct Case {
    const char* entry;
    const char* field;
  };
  // Each message must name the field to blame. An entry with neither glyph nor image, or with
  // both, is reported under 'glyph'. One image path leaves the sprites folder, and the other two
  // name files that WriteTable does not create.
  const Case cases[] = {
      {R"({"glyph": "ab"})", "field 'glyph'"},
      {R"({"glyph": "🪵🪵"})", "field 'glyph'"},
      {R"({"glyph": "U+XYZ1"})", "field 'glyph'"},
      {R"({"glyph": 12})", "field 'glyph'"},
      {R"({})", "field 'glyph'"},
      {R"({"glyph": "🪵", "image": "pictures/banner.png"})", "field 'glyph'"},
      {R"({"glyph": "🪵", "corner": "x"})", "field 'corner'"},
      {R"({"glyph": "🪵", "scale": 0})", "field 'scale'"},
      {R"({"glyph": "🪵", "scale": "big"})", "field 'scale'"},
      {R"({"glyph": "🪵", "tint": "grey"})", "field 'tint'"},
      {R"({"glyph": "🪵", "badge": "12345"})", "field 'badge'"},
      {R"({"glyph": "🪵", "colour": "#FFFFFF"})", "field 'colour'"},
      {R"({"image": "../secret.png"})", "field 'image'"},
      {R"({"image": "pictures/missing.png"})", "field 'image'"},
      {R"({"image": "pictures/banner.jpg"})", "field 'image'"},
      {R"("🪵")", "sprite 'broken' is not an object"},
  };
  for (const Case& c : cases) {
    // Logs build up over the test, so they are cleared to make the single expected error belong to
    // this case.
    ClearLogs();
    WriteTable(std::string(R"({"fine": {"glyph": "🪵"}, "broken": )") + c.entry + "}");
    EXPECT_EQ(Sprites::Picture("broken"), nullptr) << c.entry;
    EXPECT_NE(Sprites::Picture("fine"), nullptr) << c.entry;
    auto errors = loggedErrors();
    ASSERT_EQ(errors.size(), 1u) << c.entry;
    EXPECT_NE(errors[0].find(SPRITE_TABLE_FILE), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("sprite 'broken'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
  }
}

TEST_F(SpriteTableTest, AnUnreadableTableIsLoggedAndEverySpriteKeepsItsPlaceholder) {
  // The closing brace of the outer object is missing, so the whole file fails to parse, not just
  // one entry.
  WriteTable(R"({"log": {"glyph": "🪵"})");
  EXPECT_EQ(Sprites::Picture("log"), nullptr);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find(SPRITE_TABLE_FILE), std::string::npos);
}

TEST_F(SpriteTableTest, AnIdWithoutEntryIsReportedOnceInDevelopmentBuilds) {
  WriteTable(R"({"log": {"glyph": "🪵"}})");
  EXPECT_EQ(Sprites::Picture("stone"), nullptr);
  // Asked twice on purpose: the second miss must add no warning.
  EXPECT_EQ(Sprites::Picture("stone"), nullptr);
  EXPECT_NE(Sprites::Picture("log"), nullptr);
  auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'stone'"), std::string::npos);
}

class SpriteTableReleaseTest : public SpriteTableTest {
 protected:
  // Runs after the base has set the default of true and before Configure reads the value.
  SpriteTableReleaseTest() { development_ = false; }
};

TEST_F(SpriteTableReleaseTest, AnIdWithoutEntryIsQuietInReleaseBuilds) {
  WriteTable(R"({"log": {"glyph": "🪵"}})");
  EXPECT_EQ(Sprites::Picture("stone"), nullptr);
  EXPECT_TRUE(Warnings().empty());
}

TEST(SpriteGlyphTest, OneEmojiOrOneCodePointIsAGlyph) {
  // Hex digits may be lower case, and a trailing variation selector is dropped. U+110000 is one
  // past the last Unicode code point, and the last case is the first half of a four-byte UTF-8
  // sequence, so neither gives a glyph.
  const std::pair<const char*, std::optional<char32_t>> cases[] = {
      {"🪵", U'\U0001FAB5'}, {"U+1FAB5", U'\U0001FAB5'},
      {"U+2b50", U'\u2B50'},   {"⚙\xEF\xB8\x8F", U'\u2699'},  // with the emoji variation selector
      {"⚙", U'\u2699'},        {"", std::nullopt},
      {"a", std::nullopt},     {"🪵🌱", std::nullopt},
      {"U+", std::nullopt},    {"U+110000", std::nullopt},
      {"U+12", std::nullopt},  {"\xF0\x9F", std::nullopt},
  };
  for (auto [text, glyph] : cases) EXPECT_EQ(Sprites::ParseGlyph(text), glyph) << text;
}

}  // namespace
}  // namespace platform::render
