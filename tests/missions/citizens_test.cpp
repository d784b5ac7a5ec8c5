/*
 * Checks how citizens are named and looked up, and how a speech bubble picks its texts and name
 * colour. The first tests build their configs in memory; the last one loads the real registry and
 * reads a bubble from mission JSON, where the speaker is given as an asset reference. Lookups
 * return pointers to the registered citizens, not copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/configs/config_service.h"
#include "missions/citizens/citizen_config.h"
#include "missions/configs/mission_config.h"
#include "missions/properties/character_speech_bubble.h"
#include "platform/engine/json.h"
#include "tests/missions/real_content_fixture.h"

namespace hollin {
namespace {

// Fills the config fields directly, so a test needs no content files.
struct Citizen : CitizenConfig {
  explicit Citizen(std::string citizenId, std::string name = {}) {
    id = std::move(citizenId);
    nameLoca = std::move(name);
  }
};

TEST(Citizens, AnEmptyNameKeyFallsBackToTheGenericTownsperson) {
  EXPECT_EQ(Citizen("a", "citizen_baker_name").NameLoca(), "citizen_baker_name");
  EXPECT_EQ(Citizen("a").NameLoca(), "citizen_name_generic");
}

TEST(Citizens, GetByIdTakesTheFirstMatchElseTheFirstCitizenElseNone) {
  Citizen first("baker");
  Citizen twin("smith", "first_smith");
  Citizen laterTwin("smith", "second_smith");
  CitizenRegistryConfig registry;
  // With no citizens there is no first one to fall back on, so this lookup gives null.
  EXPECT_EQ(registry.GetById("baker"), nullptr);
  // The order matters: twin stands before laterTwin with the same id, and first is the fallback
  // for unknown ids.
  registry.citizens = {&first, &twin, &laterTwin};
  EXPECT_EQ(registry.GetById("smith"), &twin);
  EXPECT_EQ(registry.GetById("nobody"), &first);
  EXPECT_EQ(registry.GetById(""), &first);

  // The list handed out is a copy: emptying it leaves the registry whole.
  std::vector<const CitizenConfig*> copy = registry.Citizens();
  copy.clear();
  EXPECT_EQ(registry.Citizens().size(), 3u);
}

TEST(CharacterSpeechBubbles, TheCompletableSpeechIsTheOwnKeyOnlyWhenOneWasGiven) {
  Citizen baker("baker");
  const CharacterSpeechBubble plain(&baker, "speech");
  EXPECT_EQ(plain.DescLoca(), "speech");
  EXPECT_EQ(plain.DescCompletableLoca(), "speech");
  EXPECT_EQ(plain.CharacterConfig(), &baker);
  // The third argument makes the difference: plain, built without it, repeats its normal speech.
  const CharacterSpeechBubble twoKeys(&baker, "speech", "thanks");
  EXPECT_EQ(twoKeys.DescCompletableLoca(), "thanks");
  EXPECT_EQ(twoKeys.NameColor(), platform::Color(0.84765625f, 0.19140625f, 0.08203125f, 1));
}

class CitizensContent : public testing::RealContentFixture {};

TEST_F(CitizensContent, TheMayorIsTheRegisteredSpeakerAndABubbleReadsFromAMissionConfig) {
  const auto& registry = configs_->Load<CitizenRegistryConfig>("CitizenRegistryConfig");
  const CitizenConfig* mayor = registry.GetById("citizen_mayor");
  ASSERT_NE(mayor, nullptr);
  EXPECT_EQ(mayor->NameLoca(), "citizen_mayor_name");
  EXPECT_EQ(mayor->CharacterTemplate().name, "CitizenMayorCharacter");

  // The $type entry selects the property class, and $asset must resolve to the loaded citizen,
  // which is why the id is read through the pointer. customCompletableLoca is true, so the bubble
  // uses its own completable key.
  const auto config = platform::json::FromValue<MissionConfig>(platform::json::Value::parse(R"({
      "id": "m", "customMissionProperties": [
        {"$type": "CharacterSpeechBubble", "descLoca": "ask", "customCompletableLoca": true,
         "descCompletableLoca": "thanks", "characterConfig": {"$asset": "citizen_mayor"}}]})"));
  const auto* bubble = config.GetCustomProperty<CharacterSpeechBubble>();
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->CharacterConfig(), nullptr);
  EXPECT_EQ(bubble->CharacterConfig()->Id(), "citizen_mayor");
  EXPECT_EQ(bubble->DescCompletableLoca(), "thanks");
  // A colour the designer left out keeps the default red.
  EXPECT_EQ(bubble->NameColor(), CharacterSpeechBubble::DEFAULT_NAME_COLOR);
}

}  // namespace
}  // namespace hollin
