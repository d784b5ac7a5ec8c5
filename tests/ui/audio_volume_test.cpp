/*
 * Checks the way from a volume setting to the player prefs and on to a mixer level in dB. The
 * table sends values through ChangeAudioValue, for music and effects alike, and compares both the
 * stored number and the level. The other tests start from stored or absent settings, or disturb
 * the mixer and raise an application or device event that must bring the stored level back.
 */
#include <cmath>
#include <limits>
#include <string>

#include "platform/audio/audio_settings.h"
#include "platform/engine/player_prefs.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using AudioVolumeTest = testing::AudioServiceFixture;

// The value is what the caller passes, stored is what the prefs must hold afterwards, and db is
// the resulting mixer level.
struct VolumeCase {
  std::string name;
  float value;
  float stored;
  float db;
};

class AudioVolumeTable : public testing::AudioServiceFixture,
                         public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTable, StoresTheClampedValueAndSetsTheMixerInDb) {
  AudioService& audio = StartAudio();
  const VolumeCase& c = GetParam();
  audio.ChangeAudioValue(c.value, AudioService::MUSIC_SETTING_KEY, AudioService::MUSIC_VOLUME, false);
  audio.ChangeAudioValue(c.value, AudioService::SOUND_SETTING_KEY, AudioService::SFX_VOLUME, false);
  // The default of -1 lies outside the clamped range, so a setting that was never written cannot
  // pass for a stored 0.
  EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat(AudioService::MUSIC_SETTING_KEY, -1), c.stored);
  EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat(AudioService::SOUND_SETTING_KEY, -1), c.stored);
  EXPECT_NEAR(MixerLevel(AudioService::MUSIC_VOLUME), c.db, 1e-4);
  EXPECT_NEAR(MixerLevel(AudioService::SFX_VOLUME), c.db, 1e-4);
}

// Audible levels follow 20 * (value - 1): 0.5 gives -10 and 0.05 gives -19. At 0.04 the line would
// give -19.2, but the level drops to -100, although 0.04 itself is stored. Values outside 0 to 1
// are clamped, and NaN and infinity count as 1.
INSTANTIATE_TEST_SUITE_P(
    Volumes, AudioVolumeTable,
    ::testing::Values(VolumeCase{"Full", 1, 1, 0}, VolumeCase{"Half", 0.5f, 0.5f, -10},
                      VolumeCase{"LowestAudible", 0.05f, 0.05f, -19},
                      VolumeCase{"JustBelowAudible", 0.04f, 0.04f, -100}, VolumeCase{"Off", 0, 0, -100},
                      VolumeCase{"Negative", -0.5f, 0, -100}, VolumeCase{"AboveOne", 1.5f, 1, 0},
                      VolumeCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 1, 0},
                      VolumeCase{"Infinite", std::numeric_limits<float>::infinity(), 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioVolumeTest, StartAppliesTheStoredVolumesAndTreatsABadStoredValueAsClamped) {
  // The prefs are written before the service starts, since it is the start that has to read them.
  // The NaN is treated as 1 and gives 0 dB.
  platform::PlayerPrefs::SetFloat(AudioService::MUSIC_SETTING_KEY, 0.5f);
  platform::PlayerPrefs::SetFloat(AudioService::SOUND_SETTING_KEY, std::numeric_limits<float>::quiet_NaN());
  StartAudio();
  EXPECT_NEAR(MixerLevel(AudioService::MUSIC_VOLUME), -10, 1e-4);
  EXPECT_NEAR(MixerLevel(AudioService::SFX_VOLUME), 0, 1e-4);
}

TEST_F(AudioVolumeTest, WithoutStoredVolumesBothPlayAtFullLevel) {
  StartAudio();
  EXPECT_NEAR(MixerLevel(AudioService::MUSIC_VOLUME), 0, 1e-4);
  EXPECT_NEAR(MixerLevel(AudioService::SFX_VOLUME), 0, 1e-4);
}

TEST_F(AudioVolumeTest, ReturningFromTheBackgroundReappliesTheStoredVolumes) {
  AudioService& audio = StartAudio();
  audio.ChangeAudioValue(0.5f, AudioService::MUSIC_SETTING_KEY, AudioService::MUSIC_VOLUME, false);
  // Changes the mixer alone and leaves the stored 0.5 in place, so a return to -10 dB can only
  // come from the prefs being applied again.
  Mixer().SetFloat(AudioService::MUSIC_VOLUME, -100);
  ApplicationLifecycle::OnApplicationBecomesActive.Invoke();
  EXPECT_NEAR(MixerLevel(AudioService::MUSIC_VOLUME), -10, 1e-4);
}

TEST_F(AudioVolumeTest, AnOutputDeviceChangeReappliesTheStoredVolumesUntilTheServiceGoes) {
  AudioService& audio = StartAudio();
  audio.ChangeAudioValue(0.5f, AudioService::SOUND_SETTING_KEY, AudioService::SFX_VOLUME, false);
  Mixer().SetFloat(AudioService::SFX_VOLUME, -100);
  platform::audio::AudioSettings::OnAudioConfigurationChanged.Invoke();
  EXPECT_NEAR(MixerLevel(AudioService::SFX_VOLUME), -10, 1e-4);
  Services::Clear();
  // Both events are static and outlive the service, so a handler left behind would later call into
  // a destroyed object.
  EXPECT_TRUE(platform::audio::AudioSettings::OnAudioConfigurationChanged.empty());
  EXPECT_TRUE(ApplicationLifecycle::OnApplicationBecomesActive.empty());
}

}  // namespace
}  // namespace hollin
