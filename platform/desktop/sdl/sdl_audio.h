#pragma once
// The sound device inside the SDL module: SDL's default output at 48 kHz stereo, mixing the voices the
// program submits. A voice whose file is there plays it from its elapsed time (looping when it loops);
// one without a file is silent. The device thread only reads what Submit left under the device lock.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop_module.h"

namespace platform::desktop {

class SdlAudioOutput final : public audio::AudioOutput {
 public:
  // Throws std::runtime_error when SDL has no audio driver or no device opens.
  SdlAudioOutput(std::filesystem::path folder, ModuleLog log);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Submit(const void* source, const std::vector<audio::OutputVoice>& voices) override;

 private:
  // Interleaved stereo frames at the device's rate.
  using Samples = std::vector<float>;
  struct Playing {
    const void* source = nullptr;
    std::shared_ptr<const Samples> samples;  // null: a silent voice
    float gain = 0;
    std::size_t frame = 0;
    bool loop = false;
  };

  static void Callback(void* self, Uint8* stream, int length);
  void Mix(float* out, std::size_t frames);
  // Null when the group has no such file, or it cannot be read (logged once).
  std::shared_ptr<const Samples> Load(const std::string& group, const std::string& variation);

  std::filesystem::path folder_;
  ModuleLog log_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<std::string, std::shared_ptr<const Samples>> files_;
  std::map<std::uint64_t, Playing> playing_;
};

}  // namespace platform::desktop
