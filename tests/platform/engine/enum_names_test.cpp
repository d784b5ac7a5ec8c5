/*
 * Checks the enumerations made by PLATFORM_ENUM: their numbers, the list of members, conversion to
 * and from names, and their use in JSON records. The three enumerations cover explicit values with
 * an alias, a negative start on a small type, and a very long member list. Names are looked up by
 * value when writing and by exact text when parsing, so an alias can be parsed but is not given
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/enum_names.h"
#include "platform/engine/json.h"

namespace platform {
namespace {

// Members without a value count on from the one before: ButtonClick is 1 and Gems is 11.
// CoinsAlias repeats 10, so it equals Coins.
PLATFORM_ENUM(Sound, int, None = 0, ButtonClick, Coins = 10, Gems, CoinsAlias = 10)
PLATFORM_ENUM(Step, std::int8_t, Down = -1, Flat, Up)
// As long as the largest enumeration of the game (168 sound names).
PLATFORM_ENUM(Wide, int, W0, W1, W2, W3, W4, W5, W6, W7, W8, W9, W10, W11, W12, W13, W14, W15, W16, W17, W18,
              W19, W20, W21, W22, W23, W24, W25, W26, W27, W28, W29, W30, W31, W32, W33, W34, W35, W36, W37,
              W38, W39, W40, W41, W42, W43, W44, W45, W46, W47, W48, W49, W50, W51, W52, W53, W54, W55, W56,
              W57, W58, W59, W60, W61, W62, W63, W64, W65, W66, W67, W68, W69, W70, W71, W72, W73, W74, W75,
              W76, W77, W78, W79, W80, W81, W82, W83, W84, W85, W86, W87, W88, W89, W90, W91, W92, W93, W94,
              W95, W96, W97, W98, W99, W100, W101, W102, W103, W104, W105, W106, W107, W108, W109, W110, W111,
              W112, W113, W114, W115, W116, W117, W118, W119, W120, W121, W122, W123, W124, W125, W126, W127,
              W128, W129, W130, W131, W132, W133, W134, W135, W136, W137, W138, W139, W140, W141, W142, W143,
              W144, W145, W146, W147, W148, W149, W150, W151, W152, W153, W154, W155, W156, W157, W158, W159,
              W160, W161, W162, W163, W164, W165, W166, W167, W168, W169)

TEST(EnumNamesTest, MembersInDeclarationOrderWithTheirNames) {
  // The alias has its own entry, so the list has five items for four distinct values.
  EXPECT_EQ(EnumValues<Sound>(), (std::vector<Sound>{Sound::None, Sound::ButtonClick, Sound::Coins,
                                                     Sound::Gems, Sound::CoinsAlias}));
  EXPECT_EQ(static_cast<int>(Sound::Gems), 11);
  EXPECT_EQ((std::vector<Step>{Step::Down, Step::Flat, Step::Up}), EnumValues<Step>());
  EXPECT_EQ(static_cast<int>(Step::Up), 1);

  const std::pair<Sound, const char*> names[] = {
      {Sound::None, "None"},        {Sound::ButtonClick, "ButtonClick"}, {Sound::Gems, "Gems"},
      {Sound::CoinsAlias, "Coins"},  // an alias reads as the first member of its value
      {static_cast<Sound>(99), ""},
  };
  // A value that belongs to no member, such as 99, gives an empty name and does not fail.
  for (const auto& [value, name] : names) EXPECT_EQ(EnumName(value), name);
  EXPECT_EQ(EnumName(Step::Down), "Down");
  EXPECT_EQ(EnumValues<Wide>().size(), 170u);
  EXPECT_EQ(EnumName(Wide::W169), "W169");
}

TEST(EnumNamesTest, ParsingTakesExactMemberNames) {
  EXPECT_EQ(EnumParse<Sound>("Gems"), Sound::Gems);
  EXPECT_EQ(EnumParse<Sound>("CoinsAlias"), Sound::Coins);
  EXPECT_EQ(EnumParse<Step>("Down"), Step::Down);
  // Wrong case, an empty text, a leading space, a number and a whole declaration are all refused;
  // nothing is trimmed or converted.
  for (const char* text : {"gems", "", " Gems", "11", "Gems = 11"})
    EXPECT_FALSE(EnumParse<Sound>(text)) << text;
}

struct Animation {
  Sound sound = Sound::None;
  std::vector<Sound> sounds;
  Step step = Step::Flat;
  // The fields are written to JSON in the order given here.
  PLATFORM_RECORD(Animation, sound, sounds, step)
};

TEST(EnumNamesTest, JsonReadsNumbersOrNamesAndWritesNumbers) {
  // Names and numbers may be mixed, even inside one array: 1 becomes ButtonClick and "Coins"
  // becomes 10. Writing gives numbers only, so "Gems" comes back as 11.
  auto animation = json::FromJson<Animation>(R"({"sound": "Gems", "sounds": [1, "Coins"], "step": -1})");
  EXPECT_EQ(animation.sound, Sound::Gems);
  EXPECT_EQ(animation.sounds, (std::vector<Sound>{Sound::ButtonClick, Sound::Coins}));
  EXPECT_EQ(animation.step, Step::Down);
  EXPECT_EQ(json::ToJson(animation), R"({"sound":11,"sounds":[1,10],"step":-1})");
}

}  // namespace
}  // namespace platform
