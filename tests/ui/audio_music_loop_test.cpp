/*
 * Checks the countdown that starts the background track once the music has gone quiet. Each test
 * brings the service to a state, makes sure no intro plays, then steps in tenths of a second to
 * just before and just after the 20 s limit. The single tests show that the countdown waits for
 * playing music and runs on scaled time.
 */
#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using State = AudioService::GameState;

struct LoopCase {
  std::string name;
  std::vector<State> states;
  bool loops;
};

class AudioMusicLoopTable : public testing::AudioServiceFixture,
                            public ::testing::WithParamInterface<LoopCase> {};

// 20 s of game time after the intro stopped, the background track starts again, in World and
// MergeBoard only.
TEST_P(AudioMusicLoopTable, TheBackgroundTrackStartsAfterThePauseOfGameTime) {
  AudioService& audio = StartAudio();
  for (State state : GetParam().states) audio.SetGameState(state);
  audio.StopSound(Sound::mus_soothing_intro);
  // 199 steps make 19.9 s, just short of the pause, and two more make 20.1 s, just past it.
  Step(199, 0.1);
  EXPECT_FALSE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
  Step(2, 0.1);
  EXPECT_EQ(audio.IsSoundPlaying(Sound::mus_sparse_bg), GetParam().loops);
}

INSTANTIATE_TEST_SUITE_P(States, AudioMusicLoopTable,
                         ::testing::Values(LoopCase{"Init", {}, false},
                                           LoopCase{"Startup", {State::Startup}, false},
                                           LoopCase{"World", {State::Startup, State::World}, true},
                                           LoopCase{"MergeBoard", {State::World, State::MergeBoard}, true}),
                         [](const auto& info) { return info.param.name; });

using AudioMusicLoopTest = testing::AudioServiceFixture;

TEST_F(AudioMusicLoopTest, ThePauseCountsOnlyWhileNoMusicPlays) {
  AudioService& audio = StartAudio();
  audio.SetGameState(State::Startup);
  audio.SetGameState(State::World);
  Step(150, 0.1);  // the intro still plays: no countdown
  audio.StopSound(Sound::mus_soothing_intro);
  // The intro had already played for 15 s. Had that time counted, the total would now be 30 s and
  // the track would be playing; instead it needs the 6 s more that follow.
  Step(150, 0.1);
  EXPECT_FALSE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
  Step(60, 0.1);
  EXPECT_TRUE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
}

TEST_F(AudioMusicLoopTest, ThePauseIsGameTime) {
  AudioService& audio = StartAudio();
  // World without Startup starts no intro, so the countdown runs from the first step. At half
  // speed 210 steps give 10.5 s of game time, and 410 give 20.5 s.
  audio.SetGameState(State::World);
  platform::Time::timeScale = 0.5f;
  Step(210, 0.1);
  EXPECT_FALSE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
  Step(200, 0.1);
  EXPECT_TRUE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
  // The scale is static and would outlast the test. The checks above are EXPECTs, which do not end
  // the test, so this line runs even when they fail.
  platform::Time::timeScale = 1;
}

}  // namespace
}  // namespace hollin
