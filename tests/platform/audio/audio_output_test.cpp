// What the window's sound device is told to play: each voice's gain from the mixer, its volume and
// fade and its distance from the listener, and the voice set each middleware hands over per step.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_middleware.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace platform::audio {
namespace {

// A level becomes 10^(dB/20), so −20 dB gives 0.1, and from −100 dB down the gain is cut to zero.
// NAN as a level means silence.
TEST(AudioGainTest, DecibelsAndDistanceBecomeLinearFactors) {
  struct Case {
    float db;
    float gain;
  };
  for (const Case& c : std::vector<Case>{
           {0, 1}, {-20, 0.1f}, {-6, 0.501187f}, {6, 1.995262f}, {-100, 0}, {-120, 0}, {NAN, 0}}) {
    EXPECT_NEAR(LinearGain(c.db), c.gain, 1e-5) << c.db << " dB";
  }
  struct Distance {
    float distance;
    float rolloff;
  };
  // Full gain up to distance 1, then a straight line to zero at 500: (500 − 250.5) / 499 = 0.5.
  // Negative and NAN distances count as no roll-off, unlike a NAN level.
  for (const Distance& c :
       std::vector<Distance>{{0, 1}, {1, 1}, {250.5f, 0.5f}, {500, 0}, {800, 0}, {-3, 1}, {NAN, 1}}) {
    EXPECT_NEAR(DistanceRolloff(c.distance), c.rolloff, 1e-5) << c.distance;
  }
}

// Keeps what each source last submitted.
class RecordingOutput final : public AudioOutput {
 public:
  // Assignment replaces the source's whole previous set, so a voice that has ended disappears
  // simply by not being in the next one.
  void Submit(const void* source, const std::vector<OutputVoice>& voices) override {
    bySource[source] = voices;
    ++submits;
  }
  std::map<const void*, std::vector<OutputVoice>> bySource;
  int submits = 0;
};

class AudioOutputTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    AudioOutput::Install(&output_);
    middleware_ = &GameObject::Create("Sounds").AddComponent<AudioMiddleware>();
    SoundBank bank;
    bank.buses = {{"Master", "", ""}, {"SFX", "Master", "SFX Volume"}};
    bank.snapshots = {{"Quiet", {{"Master", -6}}}};
    // The click is a one-shot of half a second, the engine a loop of four. The tests below choose
    // their steps around these lengths.
    bank.groups = {{"click", "SFX", false, {{"click_a", 0.5f}}}, {"engine", "SFX", true, {{"engine", 4}}}};
    middleware_->Load(bank);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it is taken out before the
    // fixture goes away.
    AudioOutput::Install(nullptr);
    EngineFixture::TearDown();
  }

  // Indexing creates an empty entry for a source that never submitted, so an empty result alone
  // doesn't prove that a set was cleared.
  const std::vector<OutputVoice>& Submitted() { return output_.bySource[middleware_]; }

  RecordingOutput output_;
  AudioMiddleware* middleware_ = nullptr;
};

TEST_F(AudioOutputTest, AVoicesGainIsItsBusLevelTimesVolumeFadeAndDistance) {
  middleware_->mixer().SetFloat("SFX Volume", -14);  // with the snapshot's −6 dB on Master: −20 dB
  middleware_->Play("click", 0.5f);
  GameObject& car = GameObject::Create("Car");
  car.transform().set_position({250.5f, 0, 0});
  middleware_->PlayFollowTransform("engine", car.transform(), 1);
  // A step of zero seconds submits the current gains without moving fades or voice ends.
  middleware_->Step(0);
  ASSERT_EQ(Submitted().size(), 2u);
  // Not positioned: no roll-off, with or without a listener.
  EXPECT_NEAR(Submitted()[0].gain, 0.1f * 0.5f, 1e-5);
  EXPECT_EQ(Submitted()[0].group, "click");
  EXPECT_EQ(Submitted()[0].variation, "click_a");
  // Without a listener the positioned voice is heard as if at the ears.
  EXPECT_NEAR(Submitted()[1].gain, 0.1f, 1e-5);
  EXPECT_TRUE(Submitted()[1].loop);

  // The new listener stays at the origin, which puts the car at distance 250.5 and its roll-off at
  // 0.5.
  GameObject::Create("Ears").AddComponent<AudioListener>();
  middleware_->FadeOut("engine", 2);
  middleware_->Step(1);
  ASSERT_EQ(Submitted().size(), 1u) << "the click ended after half a second";
  // One second of a two-second fade leaves 0.5, so the product is 0.1 × 0.5 × 0.5 = 0.025. The
  // engine has index 0 now that the click is gone.
  EXPECT_NEAR(Submitted()[0].gain, 0.1f * 0.5f * 0.5f, 1e-5) << "bus × fade × roll-off half way out";
  EXPECT_NEAR(Submitted()[0].elapsedSeconds, 1, 1e-5);

  middleware_->mixer().SetFloat("SFX Volume", -100);
  middleware_->Step(0);
  // An exact comparison: −100 dB with the −6 dB on Master lies below the cut, so the gain is zero
  // and not merely tiny.
  EXPECT_EQ(Submitted()[0].gain, 0) << "the mixer's silence is silence";
}

TEST_F(AudioOutputTest, EachMiddlewareReplacesOnlyItsOwnVoicesAndClearsThemWhenItGoes) {
  GameObject& other = GameObject::Create("Other sounds");
  AudioMiddleware& second = other.AddComponent<AudioMiddleware>();
  SoundBank bells;
  bells.groups = {{"bell", "", false, {{"bell", 3}}}};
  second.Load(bells);
  middleware_->Play("click");
  second.Play("bell");
  middleware_->Step(0);
  second.Step(0);
  ASSERT_EQ(Submitted().size(), 1u);
  ASSERT_EQ(output_.bySource[&second].size(), 1u);
  const auto clickId = Submitted()[0].id;
  // Ids differ across middlewares too, so voices of separate sources can't be mistaken for one
  // another.
  EXPECT_NE(clickId, output_.bySource[&second][0].id);

  middleware_->Step(0.1f);
  ASSERT_EQ(Submitted().size(), 1u);
  EXPECT_EQ(Submitted()[0].id, clickId) << "a voice keeps its id from step to step";

  Object::Destroy(&other);
  Step();
  // The recorder changes only in Submit, and this source held one voice before, so the middleware
  // must have submitted an empty set on its way out. The address serves only as a map key here and
  // is never dereferenced.
  EXPECT_TRUE(output_.bySource[&second].empty());
  EXPECT_EQ(Submitted().size(), 1u);
}

TEST_F(AudioOutputTest, HeadlessNothingIsSubmittedAndTheVoicesStillRun) {
  AudioOutput::Install(nullptr);
  middleware_->Play("click");
  // Half of the click's length, so it must still be playing although no output is installed.
  middleware_->Step(0.25f);
  EXPECT_EQ(output_.submits, 0);
  EXPECT_TRUE(middleware_->IsPlaying("click"));
}

}  // namespace
}  // namespace platform::audio
