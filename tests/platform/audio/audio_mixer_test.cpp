/*
 * Checks how a bus level in dB is built from the active snapshot plus the exposed parameters, and
 * how Update carries the levels from one snapshot to the next. Each test builds its own mixer from
 * the same two snapshots, so no state passes between them.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

// Quiet gives SFX no level. The halfway value of −3 dB below shows that a missing entry counts as
// 0 dB.
AudioMixer MakeMixer() {
  return AudioMixer(
      {{"Master", "", ""}, {"Music", "Master", "Music Volume"}, {"SFX", "Master", "SFX Volume"}},
      {{"Quiet", {{"Music", -20}}}, {"Loud", {{"Music", 0}, {"SFX", -6}}}});
}

TEST(AudioMixerTest, StartsOnItsFirstSnapshotWithExposedParametersAtZero) {
  AudioMixer mixer = MakeMixer();
  EXPECT_EQ(mixer.CurrentSnapshot(), "");
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("Music"), -20);
  EXPECT_EQ(mixer.GetFloat("Music Volume"), 0.0f);
}

TEST(AudioMixerTest, ExposedParametersAddToTheBusAndItsParents) {
  AudioMixer mixer = MakeMixer();
  EXPECT_TRUE(mixer.SetFloat("Music Volume", -10));
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("Music"), -30);
  EXPECT_FALSE(mixer.SetFloat("Master Volume", -10));
  EXPECT_EQ(mixer.GetFloat("Master Volume"), std::nullopt);
  // An unknown bus reads as 0 dB instead of failing.
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("Nowhere"), 0);
}

TEST(AudioMixerTest, SnapshotsMoveEveryBusOverTheirTime) {
  AudioMixer mixer = MakeMixer();
  ASSERT_TRUE(mixer.TransitionToSnapshot("Loud", 1));
  EXPECT_EQ(mixer.CurrentSnapshot(), "Loud");
  mixer.Update(0.5f);
  // Halfway in dB, not in gain: Music from −20 to 0, SFX from 0 to −6.
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("Music"), -10);
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("SFX"), -3);
  // The total of 1.25 s overshoots the one-second transition, and the levels stop at their
  // targets.
  mixer.Update(0.75f);
  EXPECT_FALSE(mixer.IsTransitioning());
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("Music"), 0);
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("SFX"), -6);
}

TEST(AudioMixerTest, AZeroLengthTransitionArrivesAtOnceAndAnUnknownSnapshotChangesNothing) {
  AudioMixer mixer = MakeMixer();
  ASSERT_TRUE(mixer.TransitionToSnapshot("Loud", 0));
  EXPECT_FLOAT_EQ(mixer.BusLevelDb("SFX"), -6);
  EXPECT_FALSE(mixer.TransitionToSnapshot("Missing", 0));
  EXPECT_EQ(mixer.CurrentSnapshot(), "Loud");
}

}  // namespace
}  // namespace platform::audio
