/*
 * Follows voices from Play to their end by reading the middleware's voice table and the handles
 * that Play returns. Time moves either through the middleware's own Step, which takes seconds, or
 * through the fixture's Step, which runs engine frames. The bank's short clicks end by themselves,
 * while its looping theme lasts until it is stopped, faded out or loses the transform it follows.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_middleware.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace platform::audio {
namespace {

class VoiceTableTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    middleware_ = &GameObject::Create("Sounds").AddComponent<AudioMiddleware>();
    SoundBank bank;
    bank.buses = {{"Music", "", "Music Volume"}, {"SFX", "", "SFX Volume"}};
    // The two click variations differ in length, so the tests can tell by time which one is still
    // playing.
    bank.groups = {{"click", "SFX", false, {{"click_a", 0.5f}, {"click_b", 0.25f}}},
                   {"theme", "Music", true, {{"theme", 30}}},
                   {"empty", "SFX", false, {}}};
    middleware_->Load(bank);
  }

  // Lists voices in table order, which is the order they were started in, so comparisons check
  // order as well as content.
  std::vector<std::string> PlayingGroups() const {
    std::vector<std::string> groups;
    for (const Voice& voice : middleware_->Voices()) groups.push_back(voice.group + "/" + voice.variation);
    return groups;
  }

  AudioMiddleware* middleware_ = nullptr;
};

TEST_F(VoiceTableTest, AVoicePlaysForItsVariationsLengthAndVariationsTakeTurns) {
  EXPECT_TRUE(middleware_->Play("click"));
  EXPECT_TRUE(middleware_->Play("click"));
  EXPECT_EQ(PlayingGroups(), (std::vector<std::string>{"click/click_a", "click/click_b"}));
  // At 0.3 s click_b (0.25 s) is over and click_a (0.5 s) is not; at 0.6 s both are.
  middleware_->Step(0.3f);
  EXPECT_EQ(PlayingGroups(), (std::vector<std::string>{"click/click_a"}));
  middleware_->Step(0.3f);
  EXPECT_FALSE(middleware_->IsPlaying("click"));
}

TEST_F(VoiceTableTest, PitchShortensAVoiceAndLoopsNeverEnd) {
  // Arguments are volume, then pitch. Pitch 2 halves the 0.5 s click to 0.25 s, which is over
  // before the 0.3 s step ends.
  middleware_->Play("click", 1, 2);
  middleware_->Play("theme");
  middleware_->Step(0.3f);
  EXPECT_EQ(PlayingGroups(), (std::vector<std::string>{"theme/theme"}));
  middleware_->Step(600);
  EXPECT_TRUE(middleware_->IsPlaying("theme"));
}

TEST_F(VoiceTableTest, TheLevelIsTheVoicesVolumePlusItsBus) {
  middleware_->mixer().SetFloat("SFX Volume", -10);
  VariationHandle handle = middleware_->Play("click", 0.1f);
  ASSERT_NE(handle.voice(), nullptr);
  // Volume 0.1 is 20 × log10(0.1) = −20 dB, and the bus parameter adds −10.
  EXPECT_NEAR(middleware_->LevelDb(*handle.voice()), -30, 1e-4);
}

TEST_F(VoiceTableTest, FadingOutLowersTheLevelAndThenStops) {
  VariationHandle handle = middleware_->Play("theme");
  middleware_->FadeOut("theme", 2);
  middleware_->Step(1);
  ASSERT_NE(handle.voice(), nullptr);
  // The fade is a linear factor from 1 to 0, so one of two seconds leaves half. At zero the voice
  // is removed, and the handle then returns null.
  EXPECT_FLOAT_EQ(handle.voice()->fade, 0.5f);
  middleware_->Step(1);
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_EQ(handle.voice(), nullptr);
}

TEST_F(VoiceTableTest, StopsByGroupByHandleAndAll) {
  middleware_->Play("click");
  VariationHandle theme = middleware_->Play("theme");
  middleware_->Stop("click");
  EXPECT_EQ(PlayingGroups(), (std::vector<std::string>{"theme/theme"}));
  theme.Stop();
  EXPECT_TRUE(PlayingGroups().empty());
  middleware_->Play("click");
  middleware_->Play("theme");
  middleware_->StopAll();
  EXPECT_TRUE(PlayingGroups().empty());
}

TEST_F(VoiceTableTest, AFollowingVoiceMovesWithItsTransformAndStopsWhenItGoes) {
  GameObject& car = GameObject::Create("Car");
  VariationHandle handle = middleware_->PlayFollowTransform("theme", car.transform());
  car.transform().set_position({3, 0, 4});
  // The position is read after a step because that is when the voice takes over its transform's
  // new place.
  middleware_->Step(0.1f);
  ASSERT_NE(handle.voice(), nullptr);
  EXPECT_EQ(handle.voice()->position, (Vector3{3, 0, 4}));
  // Removed at once, so the next step already finds the transform gone and ends the voice, even
  // though it loops.
  Object::DestroyImmediate(&car);
  middleware_->Step(0.1f);
  EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(VoiceTableTest, AGroupWithoutVariationsPlaysNothingAndIsReportedOnce) {
  EXPECT_FALSE(middleware_->Play("empty"));
  EXPECT_FALSE(middleware_->Play("missing"));
  EXPECT_FALSE(middleware_->Play("missing"));
  int reports = 0;
  // Adds one for each log entry that names the group, so the two failed plays must have logged a
  // single message between them.
  for (const auto& entry : logs()) reports += entry.message.find("'missing'") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(PlayingGroups().empty());
}

TEST_F(VoiceTableTest, VoicesAdvanceWithTheEnginesFrames) {
  middleware_->Play("click");
  // No direct call to the middleware's Step: the engine's frames alone must carry the click past
  // its half second.
  Step(40);
  EXPECT_FALSE(middleware_->IsPlaying("click"));
}

}  // namespace
}  // namespace platform::audio
