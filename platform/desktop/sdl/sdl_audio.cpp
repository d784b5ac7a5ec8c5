/*
 * Mixes the game's voices into one float stereo stream for an SDL audio device. Submit brings the
 * table of playing voices in line with a source's current list, and SDL's audio thread reads that
 * table through Callback and Mix. The two meet in playing_, so Submit changes it only while
 * holding the device lock, which keeps the callback out. Sound files are loaded and converted
 * before the lock is taken, so disk access does not stall the sound.
 */
#include "platform/desktop/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/desktop/sdl/sdl_library.h"

namespace platform::desktop {
namespace {

constexpr int RATE = 48000;
constexpr int CHANNELS = 2;
// At 48000 frames a second, 1024 frames last about 21 ms.
constexpr Uint16 BUFFER_FRAMES = 1024;

}  // namespace

SdlAudioOutput::SdlAudioOutput(std::filesystem::path folder, ModuleLog log)
    : folder_(std::move(folder)), log_(std::move(log)) {
  RetainSdl(SDL_INIT_AUDIO, /*fonts=*/false);
  SDL_AudioSpec wanted{};
  wanted.freq = RATE;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = CHANNELS;
  wanted.samples = BUFFER_FRAMES;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = this;
  // SDL converts to whatever the device takes, so the mix is always float stereo at RATE.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
  if (device_ == 0) {
    // The message is copied before SDL is released, which could change it. The release is needed
    // here because a constructor that throws never reaches its destructor.
    std::string reason = SDL_GetError();
    ReleaseSdl(SDL_INIT_AUDIO, /*fonts=*/false);
    throw std::runtime_error("SDL audio device: " + reason);
  }
  // SDL opens devices paused; from this call on, the callback may run on its own thread.
  SDL_PauseAudioDevice(device_, 0);
}

// Closing the device ends the callbacks, so it must come before SDL is released and before the
// members they read are destroyed.
SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  ReleaseSdl(SDL_INIT_AUDIO, /*fonts=*/false);
}

// The list is complete for its source: a voice of that source missing from it stops, while voices
// of other sources go on.
void SdlAudioOutput::Submit(const void* source, const std::vector<audio::OutputVoice>& voices) {
  // Files are read here, on the game's thread, never in the device's callback.
  std::vector<std::shared_ptr<const Samples>> samples;
  // Holds one entry per voice, so the indexes match below; voices already playing get null because
  // their samples are not needed again. Reading playing_ without the lock relies on Mix never
  // adding or removing entries.
  samples.reserve(voices.size());
  for (const audio::OutputVoice& voice : voices) {
    samples.push_back(playing_.contains(voice.id) ? nullptr : Load(voice.group, voice.variation));
  }
  std::set<std::uint64_t> listed;
  for (const audio::OutputVoice& voice : voices) listed.insert(voice.id);

  SDL_LockAudioDevice(device_);
  std::erase_if(playing_, [&](const auto& entry) {
    return entry.second.source == source && !listed.contains(entry.first);
  });
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const audio::OutputVoice& voice = voices[i];
    // A voice already playing takes just the new gain and keeps its position. One whose file
    // failed to load is entered too, with null samples, and stays silent.
    auto [at, added] = playing_.try_emplace(voice.id);
    Playing& playing = at->second;
    playing.gain = voice.gain;
    if (!added) continue;
    playing.source = source;
    playing.samples = std::move(samples[i]);
    playing.loop = voice.loop;
    // A voice can start partway in: 0.5 s elapsed begins at frame 24000, and negative times count
    // as 0.
    playing.frame = static_cast<std::size_t>(std::max(0.0f, voice.elapsedSeconds) * static_cast<float>(RATE));
    if (playing.loop && playing.samples && !playing.samples->empty()) {
      // A loop starts where it would be by now: 2.5 s into a loop of 48000 frames is 120000 %
      // 48000 = 24000.
      playing.frame %= playing.samples->size() / CHANNELS;
    }
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
  // Mix adds to the buffer, so it has to start as silence.
  std::memset(stream, 0, static_cast<std::size_t>(length));
  static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                          static_cast<std::size_t>(length) / (sizeof(float) * CHANNELS));
}

// A finished voice that does not loop stays in the table, silent, until Submit removes it. One
// with no gain is skipped without advancing, so it later resumes from the same frame.
void SdlAudioOutput::Mix(float* out, std::size_t frames) {
  for (auto& [id, playing] : playing_) {
    if (!playing.samples || playing.samples->empty() || playing.gain <= 0) continue;
    const Samples& samples = *playing.samples;
    const std::size_t total = samples.size() / CHANNELS;
    for (std::size_t f = 0; f < frames; ++f) {
      if (playing.frame >= total) {
        if (!playing.loop) break;
        playing.frame = 0;
      }
      for (int c = 0; c < CHANNELS; ++c)
        out[f * CHANNELS + c] += samples[playing.frame * CHANNELS + c] * playing.gain;
      ++playing.frame;
    }
  }
  // Clamping waits until all voices are summed: 0.8 + 0.5 - 0.6 gives 0.7, whereas clamping after
  // each voice would give 0.4.
  for (std::size_t i = 0; i < frames * CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::shared_ptr<const SdlAudioOutput::Samples> SdlAudioOutput::Load(const std::string& group,
                                                                    const std::string& variation) {
  const std::string key = group + "/" + variation;
  if (auto found = files_.find(key); found != files_.end()) return found->second;
  // The slot is created empty first, so each early return below leaves a null in the cache and the
  // file is neither tried nor logged again.
  std::shared_ptr<const Samples>& loaded = files_[key];
  const std::filesystem::path file = folder_ / group / (variation + ".wav");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return loaded;

  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &data, &bytes) == nullptr) {
    log_("Cannot read the sound " + file.string() + " (" + SDL_GetError() + "); the voice plays silent");
    return loaded;
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, CHANNELS, RATE) <
      0) {
    log_("Cannot convert the sound " + file.string() + " (" + SDL_GetError() + "); the voice plays silent");
    SDL_FreeWAV(data);
    return loaded;
  }
  // SDL converts in place and the data may grow, so the buffer is sized by len_mult. 1000 bytes of
  // 8-bit mono at the same rate become 8000 bytes of float stereo.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) *
                            static_cast<std::size_t>(std::max(1, convert.len_mult)));
  std::copy_n(data, bytes, buffer.begin());
  SDL_FreeWAV(data);
  convert.buf = buffer.data();
  convert.len = static_cast<int>(bytes);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
    log_("Cannot convert the sound " + file.string() + " (" + SDL_GetError() + "); the voice plays silent");
    return loaded;
  }
  // len_cvt is set by the conversion, so without one the loaded byte count applies.
  const std::size_t converted = convert.needed != 0 ? static_cast<std::size_t>(convert.len_cvt) : bytes;
  auto samples = std::make_shared<Samples>(converted / sizeof(float));
  std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
  // loaded refers to the slot in files_, so this also fills the cache.
  loaded = std::move(samples);
  return loaded;
}

}  // namespace platform::desktop
