/*
 * Starts the audio service on content that holds an audio configuration but no sound bank. The
 * fixture writes a small content folder, points the engine at it and reloads the configs before
 * any service starts. The test then expects one logged error, a null provider and calls that play
 * nothing, while the game state is still tracked.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

// Content without the default world theme's audio: the game goes on without sound.
class AudioWithoutTemplateTest : public testing::AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    const std::filesystem::path content = dataDir() / "content";
    std::filesystem::create_directories(content / "configs");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the reload reads them.
    std::ofstream(content / "configs" / "collection.json")
        << R"([{"type": "AudioConfiguration", "name": "AudioConfiguration", "file": "audio.json"}])";
    std::ofstream(content / "configs" / "audio.json") << R"({"pauseSecondsBetweenMusic": 5})";
    platform::ContentRoot::SetPath(content);
    platform::ConfigsCollection::Reload();
  }

  void TearDown() override {
    AudioServiceFixture::TearDown();
    // The content path and the loaded configs are shared by the whole process. The path has to be
    // reset before the reload, or the reload would read this test's folder again.
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();  // later tests see the game's content again
  }
};

TEST_F(AudioWithoutTemplateTest, IsLoggedAndEveryCallPlaysNothing) {
  StartService<ConfigService>();
  // Started directly, because StartAudio expects a provider. Without one the fixture's middleware
  // pointer stays null, so Mixer and Playing must not be used here.
  AudioService& audio = StartService<AudioService>();
  EXPECT_EQ(audio.Provider(), nullptr);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("DefaultWorldThemeAudio"), std::string::npos);

  audio.SetGameState(AudioService::GameState::Startup);
  audio.SetGameState(AudioService::GameState::World);
  audio.ChangeAudioValue(0.5f, AudioService::MUSIC_SETTING_KEY, AudioService::MUSIC_VOLUME, false);
  // Ten seconds go past the configured 5 s pause, so the music countdown gets its chance to run
  // without a provider.
  Step(100, 0.1);
  EXPECT_FALSE(audio.PlaySound(Sound::btn_confirm).SoundPlayed);
  EXPECT_FALSE(audio.IsSoundPlaying(Sound::mus_sparse_bg));
  EXPECT_EQ(audio.CurrentGameState(), AudioService::GameState::World);
}

}  // namespace
}  // namespace hollin
