/*
 * Drives the service through sequences of game states and checks the mixer snapshot, the groups
 * playing and the state reported. The table covers where each sequence ends, while the single
 * tests cover transition time, repeated states and the startup hook. The intro depends on the path
 * taken: World starts it after Startup but not when entered directly.
 */
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using State = AudioService::GameState;
using AudioGameStateTest = testing::AudioServiceFixture;

// The states are applied in order and the other fields describe the result after the last one. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct StateCase {
  std::string name;
  std::vector<State> states;
  std::string snapshot;
  std::vector<std::string> playing;
};

class AudioGameStateTable : public testing::AudioServiceFixture,
                            public ::testing::WithParamInterface<StateCase> {};

TEST_P(AudioGameStateTable, MovesToTheStatesSnapshotAndItsTracks) {
  AudioService& audio = StartAudio();
  for (State state : GetParam().states) audio.SetGameState(state);
  EXPECT_EQ(Mixer().CurrentSnapshot(), GetParam().snapshot);
  EXPECT_EQ(Playing(), GetParam().playing);
  // An empty sequence has no last element to read, so the expected state is then Init.
  EXPECT_EQ(audio.CurrentGameState(), GetParam().states.empty() ? State::Init : GetParam().states.back());
}

// Playing lists groups in the order they started, so the ambience has to come before the intro
// here.
const std::vector<std::string> WORLD_INTRO{"amb_rural_loop_distant", "mus_soothing_intro"};

INSTANTIATE_TEST_SUITE_P(
    States, AudioGameStateTable,
    ::testing::Values(
        StateCase{"InitKeepsTheMixersFirstSnapshot", {}, "", {}},
        StateCase{"Startup", {State::Startup}, "Master.Startup", {}},
        StateCase{
            "WorldAfterStartupStartsTheIntro", {State::Startup, State::World}, "Master.World", WORLD_INTRO},
        StateCase{"WorldWithoutStartupStartsNothing", {State::World}, "Master.World", {}},
        StateCase{"MergeBoard",
                  {State::Startup, State::World, State::MergeBoard},
                  "Master.Mergeboard",
                  WORLD_INTRO},
        StateCase{"BackFromTheBoardDoesNotReplayTheIntro",
                  {State::Startup, State::World, State::MergeBoard, State::World},
                  "Master.World",
                  WORLD_INTRO},
        StateCase{
            "StartupStopsTheIntro", {State::Startup, State::World, State::Startup}, "Master.Startup", {}},
        StateCase{"InitStopsEverything", {State::Startup, State::World, State::Init}, "Master.Init", {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioGameStateTest, TheWorldSnapshotsTakeOneSecondAndTheOthersNone) {
  AudioService& audio = StartAudio();
  audio.SetGameState(State::Startup);
  EXPECT_FALSE(Mixer().IsTransitioning());
  audio.SetGameState(State::World);
  EXPECT_TRUE(Mixer().IsTransitioning());
  // Nine steps make 0.9 s, still inside the one-second transition; two more make 1.1 s, past its
  // end.
  Step(9, 0.1);
  EXPECT_TRUE(Mixer().IsTransitioning());
  Step(2, 0.1);
  EXPECT_FALSE(Mixer().IsTransitioning());
}

TEST_F(AudioGameStateTest, ARepeatedStateDoesNothing) {
  AudioService& audio = StartAudio();
  audio.SetGameState(State::Startup);
  audio.SetGameState(State::World);
  // Swapping the intro for another track makes a second entry into World visible, as it would
  // change this list. The 2 s of steps let the first transition end.
  audio.StopSound(Sound::mus_soothing_intro);
  audio.PlaySound(Sound::mus_sparse_bg);
  Step(20, 0.1);
  audio.SetGameState(State::World);
  EXPECT_FALSE(Mixer().IsTransitioning());
  EXPECT_EQ(Playing(), (std::vector<std::string>{"amb_rural_loop_distant", "mus_sparse_bg"}));
  audio.SetGameState(State::Startup);
  // Entering Startup stops the intro, so one started by hand afterwards survives only if the
  // second Startup is ignored.
  audio.PlaySound(Sound::mus_soothing_intro);
  audio.SetGameState(State::Startup);
  EXPECT_TRUE(audio.IsSoundPlaying(Sound::mus_soothing_intro));
}

TEST_F(AudioGameStateTest, TheSplashReachesTheServiceThroughTheFramesHookWhileItRuns) {
  AudioService& audio = StartAudio();
  Hook<IAudioStateHook>::Get().SetStartupState();
  EXPECT_EQ(audio.CurrentGameState(), State::Startup);
  // Clearing the services must also take the hook away, or it would still point at a service that
  // is gone.
  Services::Clear();
  EXPECT_FALSE(Hook<IAudioStateHook>::IsSet());
}

}  // namespace
}  // namespace hollin
