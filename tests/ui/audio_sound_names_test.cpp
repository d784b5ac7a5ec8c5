/*
 * Pins down the Sound enum and the ways a bad sound is handled. A table fixes the number and name
 * of chosen members, and a count guards the size of the whole enum. SoundFromName turns config
 * text into a member, and text it does not know becomes none with one logged error. A number
 * outside the enum can still reach the service through a cast, and the last test sends one through
 * its play, query, stop and fade calls.
 */
#include <string>
#include <vector>

#include "platform/engine/enum_names.h"
#include "platform/engine/game_object.h"
#include "tests/support/game_services_fixture.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/audio/sound.h"
#include "ui/audio/sound_names.h"

namespace hollin {
namespace {

// The number is written out by hand rather than taken from the enum, so inserting or reordering
// members before this one makes the case fail.
struct NumberCase {
  Sound sound;
  int number;
  std::string name;
};

class AudioSoundNumberTable : public ::testing::TestWithParam<NumberCase> {};

// Configs store these numbers: they must never move.
TEST_P(AudioSoundNumberTable, MembersKeepTheirNumbersAndNames) {
  EXPECT_EQ(static_cast<int>(GetParam().sound), GetParam().number);
  EXPECT_EQ(platform::EnumName(GetParam().sound), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Members, AudioSoundNumberTable,
    ::testing::Values(
        NumberCase{Sound::none, 0, "none"}, NumberCase{Sound::btn_confirm, 13, "btn_confirm"},
        NumberCase{Sound::tile_merge_t01, 23, "tile_merge_t01"},
        NumberCase{Sound::tile_merge_t21, 43, "tile_merge_t21"},
        NumberCase{Sound::tile_move, 44, "tile_move"},
        NumberCase{Sound::tile_spawn_t01, 46, "tile_spawn_t01"},
        NumberCase{Sound::tile_spawn_whoosh, 71, "tile_spawn_whoosh"},
        NumberCase{Sound::tutorial_voice_attention_female, 87, "tutorial_voice_attention_female"},
        NumberCase{Sound::accent_sc, 800, "accent_sc"},
        NumberCase{Sound::vehicle_train_track_barriers_opening, 2200, "vehicle_train_track_barriers_opening"},
        NumberCase{Sound::amb_construction_cementmixer_loop, 3002, "amb_construction_cementmixer_loop"},
        NumberCase{Sound::amb_raindcloud_loop, 3010, "amb_raindcloud_loop"},
        NumberCase{Sound::amb_rural_loop_close, 3111, "amb_rural_loop_close"},
        NumberCase{Sound::citybank_energy_progress_fill, 4040, "citybank_energy_progress_fill"}));

TEST(AudioSoundEnumTest, HasEveryMemberOnce) {
  // Adding or removing a member changes this count, so it has to be updated together with the
  // enum.
  EXPECT_EQ(platform::EnumValues<Sound>().size(), 168u);
}

using AudioSoundNamesTest = testing::GameServicesFixture;

TEST_F(AudioSoundNamesTest, ConfigsNameSoundsByMemberNameAndEmptyIsNone) {
  EXPECT_EQ(SoundFromName("accent_sc", "coin_0", "spawnAccentSound"), Sound::accent_sc);
  EXPECT_EQ(SoundFromName("tile_spawn_whoosh", "wood_0", "autoSpawnSound"), Sound::tile_spawn_whoosh);
  // Empty text means that the config sets no sound, so it gives none without an error, unlike a
  // misspelt name.
  EXPECT_EQ(SoundFromName("", "wood_0", "autoSpawnSound"), Sound::none);
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(AudioSoundNamesTest, AnUnknownNameIsNoneAndLoggedOnceWithItsConfigAndField) {
  // Each name is reported once per run of the program: a repeated test needs names not seen before.
  static int run = 0;
  // The first run uses accent_SC_1 and the text 18. The first differs from a real member in case
  // and suffix; the second shows that digits are not accepted in place of a member name.
  const std::string misspelt = "accent_SC_" + std::to_string(++run);
  const std::string number = std::to_string(17 + run);
  EXPECT_EQ(SoundFromName(misspelt, "coin_0", "spawnAccentSound"), Sound::none);
  // The same misspelling from a second config still gives none but adds no error. The three calls
  // therefore log two errors: one for the misspelt name, with the first config and field, and one
  // for the number.
  EXPECT_EQ(SoundFromName(misspelt, "coin_1", "spawnAccentSound"), Sound::none);
  EXPECT_EQ(SoundFromName(number, "generator", "hitSoundId"), Sound::none);
  ASSERT_EQ(loggedErrors().size(), 2u);
  EXPECT_NE(loggedErrors()[0].find("'" + misspelt + "'"), std::string::npos);
  EXPECT_NE(loggedErrors()[0].find("coin_0"), std::string::npos);
  EXPECT_NE(loggedErrors()[0].find("spawnAccentSound"), std::string::npos);
  EXPECT_NE(loggedErrors()[1].find("hitSoundId"), std::string::npos);
}

using AudioSoundNumbersTest = testing::AudioServiceFixture;

TEST_F(AudioSoundNumbersTest, ANumberThatIsNoMemberPlaysNothingAndIsLoggedOnce) {
  AudioService& audio = StartAudio();
  const Sound unknown = static_cast<Sound>(9999);
  // The second pass repeats every call with the same number, so the single error expected below
  // shows that reporting is once per number and not once per call.
  for (int call = 0; call < 2; ++call) {
    EXPECT_FALSE(audio.PlaySound(unknown).SoundPlayed);
    auto& car = platform::GameObject::Create("Car");
    EXPECT_FALSE(audio.PlaySoundFollowTransform(unknown, car.transform()).SoundPlayed);
    EXPECT_FALSE(audio.IsSoundPlaying(unknown));
    audio.StopSound(unknown);
    audio.FadeOutSound(unknown, 1);
  }
  EXPECT_TRUE(Playing().empty());
  // Compares the whole log, so an extra error from any of the ten calls would fail here as well.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"Unknown sound number 9999: it plays nothing"});
  EXPECT_TRUE(audio.PlaySound(Sound::btn_confirm).SoundPlayed) << "known sounds still play";
}

}  // namespace
}  // namespace hollin
