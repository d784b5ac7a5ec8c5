/*
 * Checks how the service uses a world camera and a moving transform. A fake camera supplies
 * position and zoom; while it is registered the fallback listener is inactive, distances are
 * measured from the camera and the ambience levels follow its zoom. Unregistering brings the
 * fallback back and makes distances zero again. The remaining tests follow a car's voice and make
 * calls that must play nothing.
 */
#include <vector>

#include "platform/engine/game_object.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/audio/i_world_camera.h"

namespace hollin {
namespace {

using AudioPositionalTest = testing::AudioServiceFixture;

// Both getters read public fields, so a test can move or zoom the camera after registering it. The
// service is handed a reference, so the camera must outlive its registration.
class FakeWorldCamera : public IWorldCamera {
 public:
  platform::Vector3 Position() const override { return position; }
  float NormalizedZoom() const override { return zoom; }
  platform::Vector3 position;
  float zoom = 0;
};

TEST_F(AudioPositionalTest, WithoutAWorldCameraEveryDistanceIsZero) {
  AudioService& audio = StartAudio();
  for (platform::Vector3 position : {platform::Vector3{0, 0, 0}, platform::Vector3{3, 4, 0}, {-100, 5, 2}}) {
    EXPECT_EQ(audio.GetDistanceToListener(position), 0);
  }
}

TEST_F(AudioPositionalTest, TheCameraCarriesTheEarsWhileRegistered) {
  AudioService& audio = StartAudio();
  ASSERT_NE(audio.FallbackListener(), nullptr);
  EXPECT_EQ(audio.FallbackListener()->name(), "Fallback Audio Listener");
  EXPECT_TRUE(audio.FallbackListener()->activeSelf());
  FakeWorldCamera camera;
  camera.position = {1, 0, 1};
  audio.RegisterWorldCamera(camera);
  EXPECT_FALSE(audio.FallbackListener()->activeSelf());
  // From the camera at (1, 0, 1) to (4, 4, 1) the offset is (3, 4, 0), which gives a distance of
  // 5.
  EXPECT_FLOAT_EQ(audio.GetDistanceToListener({4, 4, 1}), 5);
  audio.UnregisterWorldCamera();
  EXPECT_TRUE(audio.FallbackListener()->activeSelf());
  EXPECT_EQ(audio.GetDistanceToListener({4, 4, 1}), 0);
}

TEST_F(AudioPositionalTest, TheAmbienceLayersFollowTheSmoothedZoom) {
  AudioService& audio = StartAudio();
  FakeWorldCamera camera;
  camera.zoom = 1;
  Step(1, 0.1);
  // The fake already has zoom 1 but is not registered yet. MixerLevel gives 12345 for a parameter
  // the mixer lacks, so 0 also proves that the parameter exists.
  EXPECT_FLOAT_EQ(MixerLevel(AudioService::DISTANT_AMBIENCE_VOLUME), 0);  // no camera: untouched
  audio.RegisterWorldCamera(camera);
  Step(1, 0.1);  // a fifth of the way out
  // After one 0.1 s step the smoothed zoom is 0.2 of the target 1. The distant layer is at 0.8 *
  // -18 = -14.4 dB and the close one at 0.2 * -12 = -2.4 dB; after 30 s more they settle at 0 and
  // -12.
  EXPECT_NEAR(MixerLevel(AudioService::DISTANT_AMBIENCE_VOLUME), 0.8f * -18, 1e-3);
  EXPECT_NEAR(MixerLevel(AudioService::CLOSE_AMBIENCE_VOLUME), 0.2f * -12, 1e-3);
  Step(300, 0.1);
  EXPECT_NEAR(MixerLevel(AudioService::DISTANT_AMBIENCE_VOLUME), 0, 1e-3);
  EXPECT_NEAR(MixerLevel(AudioService::CLOSE_AMBIENCE_VOLUME), -12, 1e-3);
}

TEST_F(AudioPositionalTest, APositionalSoundFollowsItsTransform) {
  AudioService& audio = StartAudio();
  auto& car = platform::GameObject::Create("Car");
  PlayAudioTrackResult result =
      audio.PlaySoundFollowTransform(Sound::vehicle_car_modern_loop, car.transform());
  ASSERT_TRUE(result.SoundPlayed);
  car.transform().set_position({2, 0, 7});
  // The car moved after the sound started, so a frame has to pass before the voice is compared
  // with the new position.
  Step();
  ASSERT_NE(result.SoundGroupVariation.voice(), nullptr);
  EXPECT_EQ(result.SoundGroupVariation.voice()->position, (platform::Vector3{2, 0, 7}));
}

TEST_F(AudioPositionalTest, NoneAndAGoneMiddlewarePlayNothing) {
  AudioService& audio = StartAudio();
  EXPECT_FALSE(audio.PlaySound(Sound::none).SoundPlayed);
  audio.Provider()->ClearAudioInstance();
  EXPECT_FALSE(audio.PlaySound(Sound::btn_confirm).SoundPlayed);
  EXPECT_FALSE(audio.IsSoundPlaying(Sound::btn_confirm));
  // These last calls have no result to check; they pass by returning without a crash while the
  // middleware is gone.
  audio.StopSound(Sound::btn_confirm);
  audio.FadeOutSound(Sound::btn_confirm, 1);
  audio.SetGameState(AudioService::GameState::World);
}

}  // namespace
}  // namespace hollin
