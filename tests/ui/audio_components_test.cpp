/*
 * Runs the audio components on real game objects and checks their effect in the middleware's voice
 * table. A spatial loop is built by MakeSpatial, stepped frame by frame, and counted by Voices
 * while a Listener moves in and out of range. The last test drives a trigger and a toggle step,
 * first before the audio service exists and then after. Frames matter: the loop starts and stops
 * on Step, so the range checks step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/audio/follow_transform_sound_trigger.h"
#include "ui/audio/i_world_camera.h"
#include "ui/audio/spatial_sound.h"
#include "ui/audio/toggle_animation_sound.h"

namespace hollin {
namespace {

class Listener : public IWorldCamera {
 public:
  platform::Vector3 Position() const override { return position; }
  float NormalizedZoom() const override { return 0; }
  platform::Vector3 position;
};

class AudioComponents : public testing::AudioServiceFixture {
 protected:
  // The sound id is assigned while the object is inactive, so the component already has it when
  // activation brings it to life.
  SpatialSound& MakeSpatial(Sound sound, platform::Vector3 at = {}) {
    platform::GameObject& object = platform::GameObject::Create("Fountain");
    object.transform().set_position(at);
    object.SetActive(false);
    SpatialSound& spatial = object.AddComponent<SpatialSound>();
    spatial.soundId = sound;
    object.SetActive(true);
    return spatial;
  }

  // The voices of the loop, playing or fading.
  int Voices(const char* group) {
    int count = 0;
    for (const auto& voice : Middleware().Voices()) count += voice.group == group ? 1 : 0;
    return count;
  }

  static constexpr Sound LOOP = Sound::vehicle_car_modern_loop;
  static constexpr const char* LOOP_NAME = "vehicle_car_modern_loop";
};

TEST_F(AudioComponents, ASpatialLoopPlaysInRangeAndStopsAtOnceOutOfIt) {
  AudioService& audio = StartAudio();
  SpatialSound& spatial = MakeSpatial(LOOP, {0, 0, 0});
  Step();
  EXPECT_EQ(Voices(LOOP_NAME), 1) << "no world camera: in range";

  Listener listener;
  audio.RegisterWorldCamera(listener);
  // With the default threshold the loop is silent at 200 and plays at 100. Setting the threshold
  // to 100 at that same distance silences it, so in range means strictly nearer than the
  // threshold.
  listener.position = {200, 0, 0};
  Step();
  EXPECT_EQ(Voices(LOOP_NAME), 0) << "beyond 150: stopped without a fade";
  Step(5);
  EXPECT_EQ(Voices(LOOP_NAME), 0);
  listener.position = {100, 0, 0};
  Step();
  EXPECT_EQ(Voices(LOOP_NAME), 1) << "back in range";
  Step(5);
  EXPECT_EQ(Voices(LOOP_NAME), 1) << "one loop, not one a frame";

  spatial.distanceThreshold = 100;
  Step();
  EXPECT_EQ(Voices(LOOP_NAME), 0) << "at the threshold is out of range";
  // The service was given a reference to a local listener, so it is unregistered before that
  // object goes out of scope.
  audio.UnregisterWorldCamera();
}

TEST_F(AudioComponents, DisablingFadesTheLoopOutAndQuittingEndsTheFrameWork) {
  StartAudio();
  SpatialSound& spatial = MakeSpatial(LOOP);
  Step();
  ASSERT_TRUE(spatial.soundVariation.IsPlaying());
  spatial.set_enabled(false);
  // The voice must still exist right after disabling, with a fade time above zero. The steps that
  // follow give the fade time to finish.
  ASSERT_NE(spatial.soundVariation.voice(), nullptr) << "not cut";
  EXPECT_GT(spatial.soundVariation.voice()->fadeSeconds, 0) << "fading";
  Step(120);
  EXPECT_FALSE(spatial.soundVariation.IsPlaying());

  SpatialSound& other = MakeSpatial(LOOP);
  // The flag is set before the first frame, so the loop that would start on that Step never does.
  other.appIsShuttingDown = true;
  Step();
  EXPECT_FALSE(other.soundVariation.IsPlaying());
}

TEST_F(AudioComponents, NoneNeverPlays) {
  StartAudio();
  SpatialSound& silent = MakeSpatial(Sound::none);
  Step(3);
  EXPECT_FALSE(silent.hasSound);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioComponents, TriggersAndToggleStepsPlayOnTheirRoot) {
  platform::GameObject& car = platform::GameObject::Create("Car");
  FollowTransformSoundTrigger& trigger =
      platform::GameObject::Create("Trigger").AddComponent<FollowTransformSoundTrigger>();
  trigger.root = &car.transform();
  ToggleAnimation_Sound step;
  step.soundIds = {Sound::btn_confirm, Sound::popup_in, Sound::popup_out};
  // With no service started the call must simply return; the empty error log checked at the end
  // covers this call too.
  trigger.PlaySound(Sound::btn_confirm);
  step.Execute(car.transform(), 2);  // no audio service yet: nothing, and no failure

  StartAudio();
  car.transform().set_position({3, 0, 0});
  step.Execute(car.transform(), 2);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"btn_confirm", "popup_in", "popup_out"})) << "all at once";
  for (const auto& voice : Middleware().Voices()) EXPECT_TRUE(voice.follows) << voice.group;
  // Clears the three voices of the step, so that the single voice found next can only be the
  // trigger's.
  Middleware().StopAll();
  trigger.PlaySound(Sound::popup_in);
  ASSERT_EQ(Middleware().Voices().size(), 1u);
  EXPECT_TRUE(Middleware().Voices().front().follows);
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
