/*
 * Keeps a table of voices: starting a sound appends one, stepping advances them, and those still
 * running go to the current output with a computed gain. Stop calls only set a flag, so a stopped
 * voice stays in the table until the next step or load removes it, and queries skip it meanwhile.
 * The table owns the voices while handles refer to them weakly, so a handle turns empty once its
 * voice is removed.
 */
#include "platform/audio/audio_middleware.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/audio_listener.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace platform::audio {
namespace {

// Shared by every player, so ids don't collide between them; the first voice gets 1.
std::uint64_t nextVoiceId = 0;

bool Audible(const Voice& voice) {
  return !voice.stopped;
}

}  // namespace

bool VariationHandle::IsPlaying() const {
  auto voice = voice_.lock();
  return voice != nullptr && Audible(*voice);
}

void VariationHandle::Stop() {
  if (auto voice = voice_.lock()) voice->stopped = true;
}

void VariationHandle::FadeOutAndStop(float seconds) {
  auto voice = voice_.lock();
  if (voice == nullptr) return;
  // Zero or less cuts the voice at once, even during a fade. A fade already running keeps its
  // length, so asking again neither restarts nor shortens it.
  if (seconds <= 0) {
    voice->stopped = true;
  } else if (voice->fadeSeconds <= 0) {
    voice->fadeSeconds = seconds;
  }
}

// The returned pointer does not keep the voice alive: use it before the next step or load, and
// don't store it.
const Voice* VariationHandle::voice() const {
  auto voice = voice_.lock();
  return voice != nullptr && Audible(*voice) ? voice.get() : nullptr;
}

void AudioMiddleware::Load(const SoundBank& bank) {
  StopAll();
  voices_.clear();
  groups_ = bank.groups;
  // Runs parallel to groups_, one rotation index per group, so both must be replaced together.
  nextVariation_.assign(groups_.size(), 0);
  mixer_ = AudioMixer(bank.buses, bank.snapshots);
}

VariationHandle AudioMiddleware::Play(std::string_view group, float volume, float pitch) {
  return Start(group, volume, pitch, nullptr);
}

VariationHandle AudioMiddleware::PlayFollowTransform(std::string_view group, Transform& transform,
                                                     float volume) {
  return Start(group, volume, 1, &transform);
}

bool AudioMiddleware::IsPlaying(std::string_view group) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& voice) { return voice->group == group && Audible(*voice); });
}

void AudioMiddleware::StopAll() {
  for (auto& voice : voices_) voice->stopped = true;
}

void AudioMiddleware::Stop(std::string_view group) {
  for (auto& voice : voices_) {
    if (voice->group == group) voice->stopped = true;
  }
}

void AudioMiddleware::FadeOut(std::string_view group, float seconds) {
  for (auto& voice : voices_) {
    if (voice->group == group) VariationHandle(voice).FadeOutAndStop(seconds);
  }
}

std::vector<Voice> AudioMiddleware::Voices() const {
  std::vector<Voice> result;
  for (const auto& voice : voices_) {
    if (Audible(*voice)) result.push_back(*voice);
  }
  return result;
}

float AudioMiddleware::LevelDb(const Voice& voice) const {
  const float amplitude = voice.volume * voice.fade;
  // Zero volume or a finished fade has no logarithm, so it maps to SILENT_DB, which is also the
  // floor. An amplitude of 0.5 gives about -6 dB before the bus level is added.
  const float own = amplitude > 0 ? std::max(20 * std::log10(amplitude), SILENT_DB) : SILENT_DB;
  return own + mixer_.BusLevelDb(voice.bus);
}

std::vector<OutputVoice> AudioMiddleware::OutputVoices() const {
  const AudioListener* listener = AudioListener::Current();
  const std::optional<Vector3> ears =
      listener != nullptr ? std::optional<Vector3>(listener->transform().position()) : std::nullopt;
  std::vector<OutputVoice> result;
  for (const auto& voice : voices_) {
    if (!Audible(*voice)) continue;
    float gain = LinearGain(LevelDb(*voice));
    if (voice->follows && ears) gain *= DistanceRolloff(Vector3::Distance(voice->position, *ears));
    result.push_back(OutputVoice{.id = voice->id,
                                 .group = voice->group,
                                 .variation = voice->variation,
                                 .gain = gain,
                                 .elapsedSeconds = voice->elapsed,
                                 .loop = voice->loop});
  }
  return result;
}

void AudioMiddleware::Step(float seconds) {
  mixer_.Update(seconds);
  for (auto& voice : voices_) {
    if (voice->stopped) continue;
    if (voice->follows) {
      if (Transform* followed = voice->follow.get()) {
        voice->position = followed->position();
      } else {
        // The followed transform is gone, so the voice ends here without advancing.
        voice->stopped = true;
        continue;
      }
    }
    // Pitch scales progress: at pitch 2 a 3-second variation ends after 1.5 seconds of steps.
    voice->elapsed += seconds * voice->pitch;
    if (!voice->loop && voice->elapsed >= voice->lengthSeconds) voice->stopped = true;
    if (voice->fadeSeconds > 0) {
      // The fade is linear in amplitude: with fadeSeconds 2, a step of 0.5 takes it from 1 to
      // 0.75, and four such steps stop the voice.
      voice->fade = std::max(voice->fade - seconds / voice->fadeSeconds, 0.0f);
      if (voice->fade <= 0) voice->stopped = true;
    }
  }
  // Erasing waits until the loop is over, since it would invalidate the iteration, and comes
  // before the submit so the output gets only running voices.
  std::erase_if(voices_, [](const auto& voice) { return voice->stopped; });
  if (AudioOutput* output = AudioOutput::Current()) output->Submit(this, OutputVoices());
}

void AudioMiddleware::Update() {
  Step(Time::unscaledDeltaTime);
}

void AudioMiddleware::OnDestroy() {
  // An empty list replaces this player's last submission, as no further step will follow to do so.
  if (AudioOutput* output = AudioOutput::Current()) output->Submit(this, {});
}

// The pointer leads into groups_ and holds only until the next Load; Start also derives the
// group's index from it.
const SoundGroup* AudioMiddleware::FindGroup(std::string_view name) {
  for (const SoundGroup& group : groups_) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

VariationHandle AudioMiddleware::Start(std::string_view name, float volume, float pitch, Transform* follow) {
  const SoundGroup* group = FindGroup(name);
  // A group without variations counts as missing, which also keeps the modulo below from dividing
  // by zero.
  if (group == nullptr || group->variations.empty()) {
    if (reportedMissing_.insert(std::string(name)).second) {
      Debug::LogWarning("Sound group '" + std::string(name) +
                        "' has no variation in the sound bank; it plays nothing");
    }
    return {};
  }
  std::size_t& next = nextVariation_[static_cast<std::size_t>(group - groups_.data())];
  const SoundVariation& variation = group->variations[next % group->variations.size()];
  // Variations play in rotation: with three of them, successive plays take 0, 1, 2, then 0 again.
  next = (next + 1) % group->variations.size();

  auto voice = std::make_shared<Voice>();
  voice->id = ++nextVoiceId;
  voice->group = group->name;
  voice->variation = variation.name;
  voice->bus = group->bus;
  voice->volume = volume;
  // A pitch of zero or less would hold elapsed still or run it backwards, and a voice that doesn't
  // loop would never reach its end.
  voice->pitch = pitch > 0 ? pitch : 1;
  voice->lengthSeconds = variation.lengthSeconds;
  voice->loop = group->loop;
  if (follow != nullptr) {
    voice->follow = follow;
    voice->follows = true;
    // Set now so that the voice has a valid position even if it is read before the first step.
    voice->position = follow->position();
  }
  voices_.push_back(voice);
  return VariationHandle(voice);
}

}  // namespace platform::audio
