// The window's sound device when there is none, and with SDL's dummy driver, which opens like a real
// device but plays into nothing: nothing here waits for the device or listens to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/audio/audio_middleware.h"
#include "platform/desktop/sound_device.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace platform::desktop {
namespace {

// Points SDL at one audio driver while it lives.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied into a string because the pointer from getenv may not outlive the
    // setenv below.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // Unset and empty are different states, so a variable that did not exist before is removed
    // again, not set to an empty text.
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

class SoundDeviceTest : public testing::EngineFixture {
 protected:
  int Warnings(const std::string& part) const {
    int count = 0;
    // An entry counts once however often it holds `part`, and its level is not looked at.
    for (const LogEntry& entry : logs()) count += entry.message.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(SoundDeviceTest, WithoutADeviceTheGamePlaysSilentAndSaysSoOnce) {
  AudioDriver none("hollin-no-such-driver");
  EXPECT_EQ(OpenSoundDevice(dataDir()), nullptr);
  // The second attempt fails like the first but must add no line, so both counts below stay at 1.
  EXPECT_EQ(OpenSoundDevice(dataDir()), nullptr);
  EXPECT_EQ(Warnings("No sound device ("), 1);
  EXPECT_EQ(Warnings("); the game plays silent"), 1);

  // The voices run as headless: they play for their length without an output.
  auto& middleware = GameObject::Create("Sounds").AddComponent<audio::AudioMiddleware>();
  audio::SoundBank bank;
  // The only variation lasts 0.5 seconds: after one step of 0.25 it still plays, after the second
  // it has reached its end.
  bank.groups = {{"click", "", false, {{"click", 0.5f}}}};
  middleware.Load(bank);
  middleware.Play("click");
  middleware.Step(0.25f);
  EXPECT_TRUE(middleware.IsPlaying("click"));
  middleware.Step(0.25f);
  EXPECT_FALSE(middleware.IsPlaying("click"));
}

// A mono 16-bit WAV of `frames` samples of a square wave.
void WriteWav(const std::filesystem::path& file, int frames) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36. With 2205 frames the samples add 4410, giving 4446.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // The fmt chunk has 16 bytes: PCM, one channel, 22050 frames and 44100 bytes a second, 2 bytes a
  // frame, 16 bits a sample.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(22050 * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  // The sign flips every 50 frames, so a period is 100 frames, about 220 Hz.
  for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 8000 : -8000));
}

TEST_F(SoundDeviceTest, ADeviceTakesVoicesWithAndWithoutFiles) {
  AudioDriver dummy("dummy");
  const auto folder = dataDir() / "audio";
  // A voice finds its file at <folder>/<group>/<variation>.wav, so these names must match the ones
  // submitted below.
  WriteWav(folder / "click" / "click_a.wav", 2205);
  std::filesystem::create_directories(folder / "broken");
  std::ofstream(folder / "broken" / "broken.wav") << "not a sound";

  auto device = OpenSoundDevice(folder);
  ASSERT_NE(device, nullptr) << "SDL's dummy driver opens without sound hardware";
  device->Submit(this, {{.id = 1, .group = "click", .variation = "click_a", .gain = 0.5f},
                        {.id = 2, .group = "theme", .variation = "theme", .gain = 1, .loop = true},
                        {.id = 3, .group = "broken", .variation = "broken", .gain = 1}});
  // This list names voice 2 alone, at a lower gain, and the next one names none: voices change and
  // drop out between calls.
  device->Submit(this, {{.id = 2, .group = "theme", .variation = "theme", .gain = 0.2f, .loop = true}});
  device->Submit(this, {});
  const auto errors = loggedErrors();
  ASSERT_EQ(errors.size(), 1u) << "a missing file is a silent voice; only the unreadable one is logged";
  EXPECT_NE(errors[0].find("Cannot read the sound " + (folder / "broken" / "broken.wav").string()),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find("; the voice plays silent"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace platform::desktop
