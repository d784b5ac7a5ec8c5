// The game's own sprite table (content/sprites/sprites.json, not a fixture): it reads without an error,
// and every sprite id the game names has a picture: the ids in the content's JSON ("$sprite" references
// and sprite fields, and the values of the sprite-name assets), the sprite-name constants of the
// game's code, and the ids the screens draw.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/engine/content_root.h"
#include "platform/render/sprites.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

namespace fs = std::filesystem;

// Named by the screens: currency and resource counters, rewards, shop items and inline text (curved
// text uses the plain name, flat text the "_ui" one), and the markers and buttons of board and popups.
const char* const SCREEN_SPRITES[] = {
    "icon_gem",      "reward_gem",   "shop_gem",    "gem",
    "gem_ui",        "icon_coin",    "reward_coin", "shop_coin",
    "coin",          "coin_ui",      "icon_xp",     "reward_xp",
    "shop_xp",       "xp",           "xp_ui",       "icon_energy",
    "reward_energy", "shop_energy",  "energy",      "energy_ui",
    "lock",          "lock_ui",      "checkmark",   "checkmark_ui",
    "video",         "video_ui",     "time",        "time_ui",
    "button_info",   "button_close", "button_back", "button_settings",
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsSpriteField(const std::string& key) {
  static const std::regex field("(sprite|Sprite|SpriteName|spriteId)$");
  return std::regex_search(key, field);
}

void CollectFromJson(const nlohmann::json& value, const std::string& where,
                     std::map<std::string, std::string>& named) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if ((key == "$sprite" || IsSpriteField(key)) && member.is_string() &&
          !member.get<std::string>().empty()) {
        named.emplace(member.get<std::string>(), where);
      }
      CollectFromJson(member, where, named);
    }
  } else if (value.is_array()) {
    for (const auto& element : value) CollectFromJson(element, where, named);
  }
}

// Every id named in content/, with the file that names it.
std::map<std::string, std::string> ContentSprites(const fs::path& content) {
  std::map<std::string, std::string> named;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".json") continue;
    if (entry.path().parent_path() == content / "sprites") continue;  // the table itself
    auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << entry.path();
    CollectFromJson(json, fs::relative(entry.path(), content).string(), named);
  }
  return named;
}

// The values of the collection's string assets whose name says they hold a sprite name, with their
// file. Labels draw them curved (the plain name) or flat (the "_ui" one), so both need a picture.
std::map<std::string, std::string> SpriteNameAssets(const fs::path& content) {
  std::map<std::string, std::string> named;
  const auto collection =
      nlohmann::json::parse(ReadFile(content / "configs" / "collection.json"), nullptr, false);
  EXPECT_TRUE(collection.is_array());
  if (!collection.is_array()) return named;
  for (const auto& entry : collection) {
    if (entry.value("type", "") != "StringValue" || !entry.value("name", "").ends_with("SpriteName"))
      continue;
    const std::string file = "configs/" + entry.value("file", "");
    const auto asset = nlohmann::json::parse(ReadFile(content / file), nullptr, false);
    const std::string id = asset.is_object() ? asset.value("value", "") : "";
    EXPECT_FALSE(id.empty()) << file << " names no sprite";
    if (id.empty()) continue;
    named.emplace(id, file);
    named.emplace(id + "_ui", file);
  }
  return named;
}

// String constants of the game's code whose name says they hold a sprite, with their file.
std::map<std::string, std::string> CodeSprites(const fs::path& source) {
  static const std::regex constant(R"(constexpr[^=;]*\b[A-Z0-9_]*SPRITE[A-Z0-9_]*\b[^=;]*=\s*"([^"]+)\")");
  static const std::set<std::string> notGame = {"platform", "tests", "bench", "build", "content", "scripts",
                                                "docs",     "cmake", "fuzz",  "tools", ".git"};
  std::map<std::string, std::string> named;
  for (const auto& folder : fs::directory_iterator(source)) {
    if (!folder.is_directory() || notGame.count(folder.path().filename().string())) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      auto extension = entry.path().extension();
      if (extension != ".h" && extension != ".cpp") continue;
      std::string text = ReadFile(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
        named.emplace((*it)[1].str(), fs::relative(entry.path(), source).string());
      }
    }
  }
  return named;
}

class SpriteTableContent : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ContentRoot::SetPath(platform::testing::SourceDir() / "content");
    Sprites::Reset();
  }
  void TearDown() override {
    ContentRoot::SetPath({});
    Sprites::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(SpriteTableContent, EverySpriteTheGameNamesHasAPicture) {
  const fs::path source = platform::testing::SourceDir();
  std::map<std::string, std::string> named = ContentSprites(source / "content");
  ASSERT_GT(named.size(), 20u) << "the item configs name their sprites";
  for (auto& [id, where] : CodeSprites(source)) named.emplace(id, where);
  const std::map<std::string, std::string> assets = SpriteNameAssets(source / "content");
  EXPECT_GE(assets.size(), 10u) << "the interface's sprite names (video, energy, re-roll, checkmark, ...)";
  for (auto& [id, where] : assets) named.emplace(id, where);
  for (const char* id : SCREEN_SPRITES) named.emplace(id, "the screens");

  ASSERT_FALSE(Sprites::PictureIds().empty()) << "no sprite table at " << SPRITE_TABLE_FILE;
  std::string missing;
  for (const auto& [id, where] : named) {
    if (!Sprites::Picture(id)) missing += "\n  '" + id + "' (named in " + where + ")";
  }
  EXPECT_TRUE(missing.empty()) << "sprites without a picture in " << SPRITE_TABLE_FILE << ":" << missing;
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(SpriteTableContent, TiersOfAFamilyLookDifferent) {
  // Within a family (id "<family>_<tier>"), no two tiers share one picture.
  std::map<std::string, std::map<std::string, std::string>> families;
  static const std::regex tiered("^([a-z]+)_([0-9]+)$");
  for (const std::string& id : Sprites::PictureIds()) {
    std::smatch match;
    if (!std::regex_match(id, match, tiered)) continue;
    const SpritePicture& p = *Sprites::Picture(id);
    std::string look = std::to_string(p.glyph) + "/" + std::to_string(p.corner) + "/" +
                       std::to_string(p.scale) + "/" + p.badge + "/" + p.image.string();
    auto [it, fresh] = families[match[1]].emplace(look, id);
    EXPECT_TRUE(fresh) << id << " looks the same as " << it->second;
  }
  EXPECT_GE(families.size(), 15u);
}

}  // namespace
}  // namespace platform::render
