/*
 * Checks that rewarded videos silence the game and that its volumes come back afterwards. A fake
 * status source stands behind the hook, and raising a status on it calls the listener the service
 * added. Status None mutes music and effects, and any of the three results restores the stored
 * settings. The service adds its listener on entering World or MergeBoard, so the tests set a
 * state before raising anything.
 */
#include <map>
#include <string>

#include "economy/ads/i_rewarded_video_status_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using State = AudioService::GameState;

// The ads manager's status event, raised by the test.
class FakeRewardedVideoStatus : public IRewardedVideoStatusHook {
 public:
  std::size_t AddStatusListener(Listener listener) override {
    // Ids start at 1 and are never reused, so LastId is also the number of registrations made so
    // far.
    listeners_[++nextId_] = std::move(listener);
    return nextId_;
  }
  void RemoveStatusListener(std::size_t id) override { listeners_.erase(id); }
  void Raise(RewardedVideoStatus status) {
    // Walks a copy, so a listener may add or remove registrations during the call without
    // invalidating the loop.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener("reward_placement", status);
  }
  std::size_t Count() const { return listeners_.size(); }
  std::size_t LastId() const { return nextId_; }

 private:
  std::map<std::size_t, Listener> listeners_;
  std::size_t nextId_ = 0;
};

class AudioRewardedVideoTest : public testing::AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    Hook<IRewardedVideoStatusHook>::Set(&ads_);
  }
  void TearDown() override {
    // The base goes first, while the hook still leads to ads_, so a service shut down there can
    // still remove its listener. The hook is reset before ads_ is destroyed.
    AudioServiceFixture::TearDown();
    Hook<IRewardedVideoStatusHook>::Reset();
  }

  AudioService& StartInWorld() {
    AudioService& audio = StartAudio();
    // The stored 0.5 and 0.8 correspond to -10 dB and -4 dB, the levels expected after a video.
    audio.ChangeAudioValue(0.5f, AudioService::MUSIC_SETTING_KEY, AudioService::MUSIC_VOLUME, false);
    audio.ChangeAudioValue(0.8f, AudioService::SOUND_SETTING_KEY, AudioService::SFX_VOLUME, false);
    audio.SetGameState(State::World);
    return audio;
  }

  FakeRewardedVideoStatus ads_;
};

TEST_F(AudioRewardedVideoTest, AStartingVideoMutesMusicAndEffects) {
  StartInWorld();
  ads_.Raise(RewardedVideoStatus::None);
  EXPECT_FLOAT_EQ(MixerLevel(AudioService::MUSIC_VOLUME), -100);
  EXPECT_FLOAT_EQ(MixerLevel(AudioService::SFX_VOLUME), -100);
}

TEST_F(AudioRewardedVideoTest, EveryResultRestoresTheStoredVolumesNotTheOnesBeforeTheVideo) {
  StartInWorld();
  for (RewardedVideoStatus result :
       {RewardedVideoStatus::Completed, RewardedVideoStatus::Skipped, RewardedVideoStatus::Failed}) {
    // Puts the mixer at odds with the stored setting: going back to the level before the video
    // would give -3, while the stored 0.5 gives -10.
    Mixer().SetFloat(AudioService::MUSIC_VOLUME, -3);  // not what the player chose
    ads_.Raise(RewardedVideoStatus::None);
    ads_.Raise(result);
    EXPECT_NEAR(MixerLevel(AudioService::MUSIC_VOLUME), -10, 1e-4) << static_cast<int>(result);
    EXPECT_NEAR(MixerLevel(AudioService::SFX_VOLUME), -4, 1e-4) << static_cast<int>(result);
  }
}

TEST_F(AudioRewardedVideoTest, TheListenerIsRenewedOnWorldAndMergeBoardAndRemovedAtDispose) {
  AudioService& audio = StartAudio();
  EXPECT_EQ(ads_.Count(), 0u);
  audio.SetGameState(State::World);
  EXPECT_EQ(ads_.Count(), 1u);
  audio.SetGameState(State::MergeBoard);
  audio.SetGameState(State::World);
  EXPECT_EQ(ads_.Count(), 1u);
  // Three state changes made three registrations, yet one listener is left, so each entry replaces
  // the previous listener instead of adding another.
  EXPECT_EQ(ads_.LastId(), 3u);
  Services::Clear();
  EXPECT_EQ(ads_.Count(), 0u);
}

}  // namespace
}  // namespace hollin
