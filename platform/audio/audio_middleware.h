#pragma once
// The sound player: sound groups from a bank, each play a voice that runs for its variation's length
// (forever for a loop) at its volume and pitch, optionally following a transform, fading out on
// request, and routed to a bus of the mixer it owns. Voices advance in this component's Update with
// unscaled time; a voice whose followed transform is destroyed stops. The voice table is the whole
// state of playback: tests read it, and after each step it goes to the installed AudioOutput (the
// window's sound device), which plays what the table says at the gain OutputVoices computes.
//
// A group the bank does not have plays nothing; it is logged once per name.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sound_bank.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace platform::audio {

struct Voice {
  // Unique for the run.
  std::uint64_t id = 0;
  std::string group;
  std::string variation;
  std::string bus;
  float volume = 1;
  float pitch = 1;
  float lengthSeconds = 0;
  bool loop = false;
  // Seconds of the variation played so far (pitch speeds it up).
  float elapsed = 0;
  // 1 until a fade-out starts, then down to 0, when the voice stops.
  float fade = 1;
  float fadeSeconds = 0;
  Ptr<Transform> follow;
  bool follows = false;
  Vector3 position;
  bool stopped = false;
};

// The voice a play call started; empty when nothing played. It outlives the voice harmlessly.
class VariationHandle {
 public:
  VariationHandle() = default;
  explicit VariationHandle(std::weak_ptr<Voice> voice) : voice_(std::move(voice)) {}

  explicit operator bool() const { return !voice_.expired(); }
  bool IsPlaying() const;
  void Stop();
  void FadeOutAndStop(float seconds);
  // Null once the voice has ended.
  const Voice* voice() const;

 private:
  std::weak_ptr<Voice> voice_;
};

class AudioMiddleware final : public SceneComponent {
 public:
  // Replaces the groups and the mixer; playing voices stop.
  void Load(const SoundBank& bank);

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  VariationHandle Play(std::string_view group, float volume = 1, float pitch = 1);
  // Positioned on the transform and moving with it.
  VariationHandle PlayFollowTransform(std::string_view group, Transform& transform, float volume = 1);
  bool IsPlaying(std::string_view group) const;
  void StopAll();
  void Stop(std::string_view group);
  // Every voice of the group fades to silence over `seconds` and then stops.
  void FadeOut(std::string_view group, float seconds);

  // The voices that play, oldest first.
  std::vector<Voice> Voices() const;
  // The voice's level in dB: its volume and fade, plus its bus's level in the mixer.
  float LevelDb(const Voice& voice) const;

  // What an output plays: each voice with its gain, the bus level × volume × fade × the roll-off over
  // its distance from the current listener (none for a voice that follows no transform, or without a
  // listener).
  std::vector<OutputVoice> OutputVoices() const;

  // Advances the voices and the mixer by `seconds`, then hands the voices to the installed output;
  // Update calls it with the frame's unscaled time.
  void Step(float seconds);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  const SoundGroup* FindGroup(std::string_view name);
  VariationHandle Start(std::string_view group, float volume, float pitch, Transform* follow);

  std::vector<SoundGroup> groups_;
  std::vector<std::size_t> nextVariation_;
  AudioMixer mixer_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace platform::audio
